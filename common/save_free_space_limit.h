// The free space a font file save needs: more than 36,000 bytes on the drive, as the FILE panel's
// bytes-free figure shows it. A save is refused at or below it, and the panel shows such a figure
// red, so the user sees beforehand that a save will not start.
#pragma once

#include <cstdint>

namespace tessalum {

inline constexpr int32_t kSaveFreeBytesLimit = 36000;

inline constexpr bool RoomToSave(int32_t freeBytes) { return freeBytes > kSaveFreeBytesLimit; }

}  // namespace tessalum
