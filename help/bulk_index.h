// Completing the line index in one go, as End needs it: the same index, maxLength, scratch text and
// memory-guard outcome as measuring line after line with IndexNextLine, but the file is read in
// large blocks and plain lines are split there, without a DOS read per line piece. A plain line has
// no TAB and no Ctrl-Z, ends with carriage return, line feed or both inside the block (or at the
// end of the file) and cannot bring the memory guard near its limit; every other line, and the end
// of the file, is measured by IndexNextLine itself, so its rules hold exactly.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/app_context.h"
#include "help/help_view.h"

namespace tessalum {

// Bytes read at a time: the largest multiple of 64 one DOS read can take.
inline constexpr std::size_t kIndexBlockBytes = 65472;

// Measures lines until the index is complete or the memory guard stopped a read.
void CompleteIndex(AppContext& app, HelpView& view);

// Sets bit i % 64 of marks[i / 64] when bytes[i] is a control character (below 32), among them the
// line ends, TAB and Ctrl-Z, and clears the others; marks holds (length + 63) / 64 words.
void MarkControlBytes(const char* bytes, std::size_t length, uint64_t* marks);
// The first marked position at or after from, or length when there is none.
std::size_t NextMark(const uint64_t* marks, std::size_t from, std::size_t length);

}  // namespace tessalum
