// The index of line starts and the line reads that build it. Reading line k for the window or for
// the index records where line k + 1 starts (the file position after the whole line, whatever its
// line end: carriage return and line feed, a lone line feed or a lone carriage return) and raises
// lastLine to at least k + 1; only lines up to kLastReadableLine are read this way. The background
// index measures line lastLine next.
#pragma once

#include <cstdint>
#include <string>

#include "common/app_context.h"
#include "help/help_view.h"

namespace tessalum {

// Line k exists when 1 <= k <= lastLine and at least one byte can be read at its start.
bool LineExists(AppContext& app, HelpView& view, int32_t line);

// Reads line k at its start into text, tab-expanded, and records the start of line k + 1. A line
// whose start is not known (k > lastLine) is the empty text and nothing is read. Gives the error
// number the read left (see ReadWholeLine).
uint16_t ReadLine(AppContext& app, HelpView& view, int32_t line, std::string& text);

// Reads a line whose start is known into text, tab-expanded, leaving the index as it is.
void ReadIndexedLine(AppContext& app, HelpView& view, int32_t line, std::string& text);

// maxLength = the larger of maxLength and the text's length.
void RaiseMaxLength(HelpView& view, const std::string& text);

// The index has reached its last entry and the file goes on there: lines past kLastReadableLine
// exist that the viewer never reads.
bool GoesOnPastIndex(AppContext& app, HelpView& view);
// Measures line lastLine into the scratch text when it exists and the index has room, else marks
// the index complete.
void IndexNextLine(AppContext& app, HelpView& view);

}  // namespace tessalum
