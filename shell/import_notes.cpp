// Wrapping import's lines into the notice box and showing it until a key.
#include "shell/import_notes.h"

#include <algorithm>
#include <string_view>

#include "console/direct_output.h"
#include "console/frames.h"
#include "console/keyboard.h"
#include "console/mouse.h"
#include "console/rect_save.h"

namespace tessalum {

namespace {

// Wraps import's notes into screen rows and shows them in a box over the current screen until a
// key arrives. Each note is wrapped on its own into one shared list, which is cut to the box's
// capacity; the rows left then set how tall the box is. The covered cells are saved before the
// first drawing and put back after the key.
constexpr int16_t kTop = 5, kLeft = 7, kRight = 74;  // the frame; its bottom follows the rows
constexpr std::size_t kWidth = kRight - kLeft - 3;   // a blank column inside each side
constexpr std::size_t kMostRows = 13;
constexpr int16_t kDoubleFrame = 2;
constexpr uint8_t kBoxAttribute = 0x4F;
constexpr uint8_t kShadowAttribute = 0x08;
constexpr std::string_view kPressAnyKey = " Press any key ";

// One note as rows of at most width characters, broken at the last blank before the edge (or at
// the edge, in a word longer than a row), continued rows indented by two.
void WrapNote(std::string_view note, std::size_t width, std::vector<std::string>& rows) {
  std::string_view rest = note;
  bool first = true;
  while (!rest.empty()) {
    // Continued rows give two characters to the indent, 62 of 64 remaining for text; width must be
    // above 2, or rest would stop shrinking and the loop would not end.
    const std::size_t room = first ? width : width - 2;
    // The search includes index room itself, so a word ending exactly at the edge stays whole:
    // with room 64, a blank at index 64 gives a cut of 64.
    std::size_t cut = rest.size() <= room ? rest.size() : rest.rfind(' ', room);
    // A cut of 0 means the only blank in reach leads the note; it would take nothing off rest, so
    // the row breaks at the edge instead.
    if (cut == std::string_view::npos || cut == 0) cut = std::min(room, rest.size());
    rows.push_back((first ? "" : "  ") + std::string(rest.substr(0, cut)));
    rest.remove_prefix(cut);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    first = false;
  }
}

}  // namespace

std::vector<std::string> ImportNoteRows(const std::vector<std::string>& notes, std::size_t width, std::size_t rows) {
  std::vector<std::string> all;
  for (const std::string& note : notes) WrapNote(note, width, all);
  if (all.size() <= rows) return all;
  // The closing count takes one row, so rows must be at least 1: 20 wrapped rows in a box of 13
  // keep 12 and report 8 more.
  const std::size_t kept = rows - 1;
  std::vector<std::string> shown(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(kept));
  shown.push_back("... " + std::to_string(all.size() - kept) + " more lines when the program ends");
  return shown;
}

void ShowImportNotes(AppContext& app, const std::string& fileName, const std::vector<std::string>& notes) {
  if (notes.empty()) return;
  Console& console = app.console;
  const std::vector<std::string> rows = ImportNoteRows(notes, kWidth, kMostRows);
  const auto bottom = static_cast<int16_t>(kTop + rows.size() + 1);
  const auto shadowBottom = static_cast<int16_t>(bottom + 1), shadowRight = static_cast<int16_t>(kRight + 2);

  HideMouse(console);
  RectBuffer saved = NewRectBuffer(kTop, kLeft, shadowBottom, shadowRight);
  SaveRect(console, kTop, kLeft, shadowBottom, shadowRight, saved);
  // The shadow goes first because the box overlaps it; drawn later, it would darken the box's own
  // cells.
  PaintAttributes(console, kTop + 1, kLeft + 2, shadowBottom, shadowRight, kShadowAttribute);
  BlankRect(console, kTop, kLeft, bottom, kRight, kBoxAttribute);
  DrawFrame(console, kTop, kLeft, bottom, kRight, kDoubleFrame, kBoxAttribute);
  const std::string title = " " + fileName.substr(0, kWidth - 2) + " ";
  PrintAtPosition(console, kTop, static_cast<int16_t>(kLeft + 2), title, kBoxAttribute);
  for (std::size_t i = 0; i < rows.size(); ++i)
    PrintAtPosition(console, static_cast<int16_t>(kTop + 1 + i), kLeft + 2, rows[i], kBoxAttribute);
  PrintAtPosition(console, bottom, static_cast<int16_t>(kRight - kPressAnyKey.size() - 1), kPressAnyKey,
                  kBoxAttribute);
  ShowMouse(console);

  WaitKey(console);

  HideMouse(console);
  ConsumeMouseReports(console);
  RestoreRect(console, kTop, kLeft, shadowBottom, shadowRight, saved);
  FlushKeyboard(console);
  ShowMouse(console);
}

}  // namespace tessalum
