// Reading whole lines of the help file in pieces, under the memory guard: the viewer's texts (its
// rows and its scratch text) may take kTextStorageBytes, and before every piece at least
// kTextStorageReserve bytes of that must remain; otherwise the read stops, the error number becomes
// 14 and the viewer is marked to close. The view remembers where the file position stands after its
// reads, so a move to where it already is costs no DOS call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/app_context.h"
#include "help/help_view.h"

namespace tessalum {

// kTextStorageBytes less what the rows and the scratch text hold (0 when they hold more).
std::size_t FreeTextStorage(const HelpView& view);

// Moves the file position to offset, unless the view knows it stands there already.
void MoveToOffset(AppContext& app, HelpView& view, int32_t offset);

// Sets text empty, then appends the line's pieces from the file position on while a piece leaves
// "line continues". Gives the error number the last piece left: 0 after a line end or at the end of
// a last line without one, 62 when nothing was left to read, 14 when the memory guard stopped it.
// Afterwards view.position is the start of the next line (-1 when unknown).
uint16_t ReadWholeLine(AppContext& app, HelpView& view, std::string& text);

}  // namespace tessalum
