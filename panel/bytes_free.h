// The free-space figure of the FILE panel. It is red when the drive has too little room to save a
// font file (common/save_free_space_limit.h), so the user sees a save will not start.
#pragma once

#include <cstdint>
#include <string>

#include "console/console.h"
#include "dos/dos_services.h"
#include "common/panel_anchors.h"

namespace tessalum {

inline constexpr uint8_t kLowFreeAttribute = 0x34;    // red on cyan
inline constexpr uint8_t kFreeBytesAttribute = 0x30;  // black on cyan

// 0x34 for a figure without room to save, 0x30 above it.
uint8_t BytesFreeAttribute(int32_t freeBytes);

// Prints the figure grouped at the bytes-free anchor, followed by 10 blanks that wipe the tail of a
// longer figure shown before. The mouse pointer is hidden while printing.
void ShowBytesFreeFigure(Console& console, const PanelAnchors& anchors, int32_t freeBytes);

// Queries the drive (its first character; an empty text for the current drive), shows its figure
// and gives it.
int32_t ShowBytesFree(Console& console, DosServices& dos, const PanelAnchors& anchors,
                      const std::string& drive);

}  // namespace tessalum
