// The lines import said about a font of another format opened at start-up, shown in a notice box
// (bright white on red, its dark shadow one row below and two columns right) over the start screen
// until a key is pressed; the screen under it comes back, the keys typed meanwhile are thrown away
// and the mouse reports made while it stood are consumed. Lines longer than the box wrap between
// words; what does not fit ends in a line saying how many more there are (all are printed on
// standard error when the program ends).
#pragma once

#include <string>
#include <vector>

#include "common/app_context.h"

namespace tessalum {

// The notes as rows of the box's width, at most rows of them.
std::vector<std::string> ImportNoteRows(const std::vector<std::string>& notes, std::size_t width, std::size_t rows);

// fileName: the foreign file's name, for the box's title.
void ShowImportNotes(AppContext& app, const std::string& fileName, const std::vector<std::string>& notes);

}  // namespace tessalum
