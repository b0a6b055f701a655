// Work at the editor in a terminal as a user does it, step by step, for whole sessions and for
// sessions that meet disk faults: picking a palette glyph, painting a stroke by dragging across the
// grid, keeping the drawing under a strip letter (paging the strip to it), blanking the grid,
// recalling a letter, typing a file name or a path, choosing a file from the font list; and the
// model of what drawings leave in the grid's 224 cells and in a font file's 35,112 bytes. Each step
// waits until its effect shows and, when it does not come, says what the screen showed instead.
// Colours are read as PC colours: from the palette index the cell uses, bright when the index is
// one of the eight basic colours shown bold (an 8-colour terminal); so a 16-colour terminal and an
// 8-colour one read alike.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/grid_geometry.h"
#include "platform/text/code_page_437.h"
#include "tests/e2e/app_session.h"

namespace tessalum::e2e::font_session {

// --- Screen places ---

inline constexpr int kStripRow = 15, kStripLeft = 49;
inline constexpr int kValueColumn = 49;  // where the panel's path and file name stand
inline constexpr int kNoticeRow = 19, kNoticeColumn = 41;

inline constexpr int kBlack = 0, kCyan = 3, kRed = 4, kLightGrey = 7, kYellow = 14, kWhite = 15;

// The strip's three pages, as the strip shows them.
inline constexpr std::array<std::string_view, 3> kStripPages = {
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", "0123456789.,;:!#$%&*-+=[]\\"};

struct Letter {
  int page;    // 1-3
  int column;  // of its strip cell
  int index;   // 1-78: its place in the font file
};

inline Letter LetterOf(char letter) {
  for (int page = 1; page <= 3; ++page) {
    const std::size_t at = kStripPages[static_cast<std::size_t>(page - 1)].find(letter);
    if (at != std::string_view::npos)
      return {page, kStripLeft + static_cast<int>(at), (page - 1) * 26 + static_cast<int>(at) + 1};
  }
  ADD_FAILURE() << "no strip letter " << letter;
  return {1, kStripLeft, 1};
}

// --- Reading the terminal ---

inline std::string CellsFrom(const PtyTerminal& t, int row, int column, int count) {
  std::string text;
  for (int c = column; c < column + count; ++c) text += t.CellText(row, c);
  return text;
}

inline std::string Trimmed(std::string text) { return text.erase(text.find_last_not_of(' ') + 1); }

inline bool RowHas(const PtyTerminal& t, int row, std::string_view text) {
  return t.ScreenText(row).find(text) != std::string::npos;
}

// The terminal colours the 16 PC colours become (PC order blue-green-red, terminal red-green-blue).
inline constexpr std::array<int, 16> kPcOfTerminalColour = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// The PC colour of a cell's colour, -1 for the terminal's default colour.
inline int PcColour(const CellColour& colour, bool bold) {
  if (colour.index && *colour.index >= 0 && *colour.index < 16) {
    const int pc = kPcOfTerminalColour[static_cast<std::size_t>(*colour.index)];
    return bold && pc < 8 ? pc + 8 : pc;
  }
  if (colour.isDefault) return -1;
  return AppSession::NearestPc(colour);
}
inline int Foreground(const PtyTerminal& t, int row, int column) {
  return PcColour(t.CellForeground(row, column), t.CellBold(row, column));
}
inline int Background(const PtyTerminal& t, int row, int column) {
  return PcColour(t.CellBackground(row, column), false);
}

// Enter, and an arrow key as the terminal sends it: application cursor keys (ESC O) once the
// program has switched them on, else ESC [.
inline constexpr const char* kEnter = "\r";
inline std::string CursorKey(const PtyTerminal& t, char final) {
  return std::string(t.PrivateMode(1) ? "\x1BO" : "\x1B[") + final;
}

// --- The model of drawings ---

struct GridCell {
  uint8_t code = ' ';
  uint8_t attribute = 0x00;  // a blank grid is spaces in black on black
  bool operator==(const GridCell&) const = default;
};
using GridImage = std::array<GridCell, kGridCells>;

inline constexpr uint8_t kPaintAttribute = 0x07;  // light grey on black

// A drag across the grid with one palette glyph: pressed on the first cell, moved across each next
// one (a neighbour of the one before) and released on the last.
struct Stroke {
  int paletteRow, paletteColumn;  // the glyph's cell in the palette
  uint8_t code;                   // the code that cell shows; a blank paints as an eraser
  std::vector<std::pair<int, int>> cells;
};

inline std::size_t GridIndex(int row, int column) {
  return static_cast<std::size_t>((row - kGridTop) * kGridColumns + (column - kGridLeft));
}

inline GridImage DrawingOf(const std::vector<Stroke>& strokes) {
  GridImage image{};
  for (const Stroke& stroke : strokes)
    for (auto [row, column] : stroke.cells) image[GridIndex(row, column)] = {stroke.code, kPaintAttribute};
  return image;
}

// A font file as the format lays it out: "TESSALUM", version 100, check 11143, the 78 saved
// flags (FF FF stored, 00 00 not) and the 78 images of 224 cells, each cell its character byte then
// its attribute byte; a slot never stored holds zeros.
inline std::string FontFileOf(const std::map<char, GridImage>& drawings) {
  std::string bytes("TESSALUM\x64\x00\x87\x2B", 12);
  std::array<const GridImage*, 78> slots{};
  for (const auto& [letter, image] : drawings) slots[static_cast<std::size_t>(LetterOf(letter).index - 1)] = &image;
  for (const GridImage* slot : slots) bytes += slot != nullptr ? std::string("\xFF\xFF") : std::string(2, '\0');
  for (const GridImage* slot : slots) {
    if (slot == nullptr) {
      bytes += std::string(2 * kGridCells, '\0');
      continue;
    }
    for (const GridCell& cell : *slot) {
      bytes += static_cast<char>(cell.code);
      bytes += static_cast<char>(cell.attribute);
    }
  }
  return bytes;
}

inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Whether a file holds exactly the bytes; otherwise its size and the first offset that differs.
inline ::testing::AssertionResult FileHolds(const std::filesystem::path& path, const std::string& expected) {
  if (!std::filesystem::is_regular_file(path)) return ::testing::AssertionFailure() << path << " is not a file";
  const std::string actual = FileBytes(path);
  if (actual == expected) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  return ::testing::AssertionFailure() << path << " holds " << actual.size() << " bytes where " << expected.size()
                                       << " were expected; the first difference at offset " << at;
}

// --- Steps ---

inline ::testing::AssertionResult Fails(const PtyTerminal& t, const std::string& what, int row) {
  return ::testing::AssertionFailure() << what << "; row " << row << " shows \"" << t.ScreenText(row) << "\"";
}

inline ::testing::AssertionResult PickGlyph(AppSession& app, const Stroke& stroke) {
  PtyTerminal& t = app.Terminal();
  const int row = stroke.paletteRow, column = stroke.paletteColumn;
  if (t.CellChar(row, column) != Cp437ToUnicode(stroke.code))
    return Fails(t, "the palette cell does not show code " + std::to_string(stroke.code), row);
  app.Click(row, column);
  app.PointerAside();
  if (!t.WaitFor([&] { return Foreground(t, row, column) == kYellow; }))
    return Fails(t, "the picked glyph is not lit", row);
  return ::testing::AssertionSuccess();
}

inline bool CellShows(const PtyTerminal& t, int row, int column, const GridCell& cell) {
  return t.CellChar(row, column) == Cp437ToUnicode(cell.code) && Foreground(t, row, column) == (cell.attribute & 0x0F) &&
         Background(t, row, column) == (cell.attribute >> 4);
}

inline ::testing::AssertionResult PaintStroke(AppSession& app, const Stroke& stroke) {
  PtyTerminal& t = app.Terminal();
  if (stroke.cells.empty()) return ::testing::AssertionSuccess();
  app.MousePress(stroke.cells.front().first, stroke.cells.front().second);
  for (std::size_t i = 1; i < stroke.cells.size(); ++i) app.MouseDrag(stroke.cells[i].first, stroke.cells[i].second);
  app.MouseRelease(stroke.cells.back().first, stroke.cells.back().second);
  app.PointerAside();
  const GridCell painted{stroke.code, kPaintAttribute};
  for (auto [row, column] : stroke.cells)
    if (!t.WaitFor([&] { return CellShows(t, row, column, painted); }))
      return Fails(t, "cell " + std::to_string(row) + "," + std::to_string(column) + " is not painted", row);
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Draw(AppSession& app, const std::vector<Stroke>& strokes) {
  for (const Stroke& stroke : strokes) {
    if (auto picked = PickGlyph(app, stroke); !picked) return picked;
    if (auto painted = PaintStroke(app, stroke); !painted) return painted;
  }
  return ::testing::AssertionSuccess();
}

// Every cell of the grid as the image has it, character and colours; else the first cells that
// differ.
inline ::testing::AssertionResult GridShows(const PtyTerminal& t, const GridImage& image) {
  std::string wrong;
  int count = 0;
  for (int row = kGridTop; row < kGridTop + kGridRows; ++row)
    for (int column = kGridLeft; column < kGridLeft + kGridColumns; ++column) {
      const GridCell& cell = image[GridIndex(row, column)];
      if (CellShows(t, row, column, cell)) continue;
      if (++count <= 4)
        wrong += " (" + std::to_string(row) + "," + std::to_string(column) + ") shows \"" + t.CellText(row, column) +
                 "\" in " + std::to_string(Foreground(t, row, column)) + " on " +
                 std::to_string(Background(t, row, column)) + " for code " + std::to_string(cell.code) + " in " +
                 std::to_string(cell.attribute & 0x0F) + " on " + std::to_string(cell.attribute >> 4) + ";";
    }
  if (count == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << count << " grid cells differ:" << wrong;
}

inline std::string StripText(const PtyTerminal& t) { return CellsFrom(t, kStripRow, kStripLeft, 26); }

// Clicks on the "Character" label until the strip shows the page.
inline ::testing::AssertionResult ShowPage(AppSession& app, int page) {
  PtyTerminal& t = app.Terminal();
  const std::string wanted(kStripPages[static_cast<std::size_t>(page - 1)]);
  for (int clicks = 0; clicks < 3 && StripText(t) != wanted; ++clicks) {
    const std::string before = StripText(t);
    app.Click(15, 37);
    if (!t.WaitFor([&] { return StripText(t) != before; })) return Fails(t, "the strip does not page", kStripRow);
  }
  if (StripText(t) != wanted) return Fails(t, "the strip never shows page " + std::to_string(page), kStripRow);
  return ::testing::AssertionSuccess();
}

inline bool CharacterBarBack(const PtyTerminal& t) { return RowHas(t, 16, "[ Save ] [ Recall ]  [ New ] [ Erase ]"); }

// [ Save ] and the letter (on a letter not stored yet): the strip lights it.
inline ::testing::AssertionResult SaveUnder(AppSession& app, char letter) {
  PtyTerminal& t = app.Terminal();
  const Letter place = LetterOf(letter);
  if (auto shown = ShowPage(app, place.page); !shown) return shown;
  app.Click(16, 39);
  if (!t.WaitForText("Choose Character to Save")) return Fails(t, "no prompt to save", 16);
  app.Click(kStripRow, place.column);
  if (!t.WaitFor([&] { return CharacterBarBack(t); })) return Fails(t, "the character bar does not come back", 16);
  app.PointerAside();
  if (!t.WaitFor([&] { return Foreground(t, kStripRow, place.column) == kYellow; }))
    return Fails(t, std::string("the strip does not light ") + letter, kStripRow);
  return ::testing::AssertionSuccess();
}

// [ Recall ] and the letter: the grid shows the image.
inline ::testing::AssertionResult Recall(AppSession& app, char letter, const GridImage& image) {
  PtyTerminal& t = app.Terminal();
  const Letter place = LetterOf(letter);
  if (auto shown = ShowPage(app, place.page); !shown) return shown;
  app.Click(16, 48);
  if (!t.WaitForText("Choose Character to Recall")) return Fails(t, "no prompt to recall", 16);
  app.Click(kStripRow, place.column);
  if (!t.WaitFor([&] { return CharacterBarBack(t); })) return Fails(t, "the character bar does not come back", 16);
  app.PointerAside();
  t.WaitFor([&] { return static_cast<bool>(GridShows(t, image)); });
  return GridShows(t, image);
}

// [ New ]: the grid is blank and the button plain again.
inline ::testing::AssertionResult NewGrid(AppSession& app) {
  PtyTerminal& t = app.Terminal();
  app.Click(16, 60);
  app.PointerAside();
  if (!t.WaitFor([&] { return static_cast<bool>(GridShows(t, GridImage{})); })) return GridShows(t, GridImage{});
  if (!t.WaitFor([&] { return Foreground(t, 16, 58) == kBlack; }, 10s)) return Fails(t, "[ New ] stays lit", 16);
  return ::testing::AssertionSuccess();
}

// A click on the label (row 18 "Path", row 19 "File name"), the text typed once the field is open,
// then Enter; the panel shows `shown` at the start of the value.
inline ::testing::AssertionResult TypeIntoPanel(AppSession& app, int row, const std::string& typed,
                                                const std::string& shown) {
  PtyTerminal& t = app.Terminal();
  app.Click(row, 40);
  if (!t.WaitFor([&] { return Background(t, row, kValueColumn) == kLightGrey; })) return Fails(t, "no field opens", row);
  t.Send(typed + kEnter);
  if (!t.WaitFor([&] { return CellsFrom(t, row, kValueColumn, static_cast<int>(shown.size()) + 1) == shown + " "; }))
    return Fails(t, "the panel does not show " + shown, row);
  app.PointerAside();
  return ::testing::AssertionSuccess();
}

inline std::string PanelPath(const PtyTerminal& t) { return Trimmed(CellsFrom(t, 18, kValueColumn, 26)); }
inline std::string PanelFileName(const PtyTerminal& t) { return Trimmed(CellsFrom(t, 19, kValueColumn, 12)); }

// The label "File name :" stands again after the blinking "  SAVING ".
inline bool FileNameLabelBack(const PtyTerminal& t) { return CellsFrom(t, 19, 37, 11) == "File name :"; }

// [Save File] on a file that does not exist yet: the saving indicator, then the label again.
inline ::testing::AssertionResult SaveNewFontFile(AppSession& app) {
  PtyTerminal& t = app.Terminal();
  app.Click(21, 40);
  if (!t.WaitForText("  SAVING ")) return Fails(t, "no saving indicator", 19);
  if (!t.WaitFor([&] { return FileNameLabelBack(t); }, 10s)) return Fails(t, "the label does not come back", 19);
  app.PointerAside();
  return ::testing::AssertionSuccess();
}

// A notice: its first line in bright white on red where notices stand, until it closes and the
// FILE panel shows its file name again.
inline ::testing::AssertionResult NoticeShownAndGone(AppSession& app, std::string_view firstLine) {
  PtyTerminal& t = app.Terminal();
  if (!t.WaitFor([&] { return CellsFrom(t, kNoticeRow, kNoticeColumn, 29) == firstLine; }, 10s))
    return Fails(t, "no notice \"" + std::string(firstLine) + "\"", kNoticeRow);
  for (int column : {kNoticeColumn, kNoticeColumn + 28})
    if (Foreground(t, kNoticeRow, column) != kWhite || Background(t, kNoticeRow, column) != kRed)
      return Fails(t, "the notice is not bright white on red", kNoticeRow);
  if (!t.WaitFor([&] { return RowHas(t, kNoticeRow, "File name : "); }, 10s))
    return Fails(t, "the notice does not close", kNoticeRow);
  app.PointerAside();
  return ::testing::AssertionSuccess();
}

// The font list's items as it shows them (5 rows of 2 columns of 12 characters), trimmed, and the
// number of the one shown chosen (light grey on black), 0 when none is.
struct FontList {
  std::vector<std::string> items;
  int chosen = 0;
};
inline constexpr int kListTop = 16, kListLeft = 44, kListRows = 5;
inline std::pair<int, int> ListCell(int item) {
  return {kListTop + (item - 1) % kListRows, kListLeft + (item - 1) / kListRows * 13};
}
inline FontList ListShown(const PtyTerminal& t) {
  FontList list;
  for (int item = 1; item <= 2 * kListRows; ++item) {
    const auto [row, column] = ListCell(item);
    const std::string name = Trimmed(CellsFrom(t, row, column, 12));
    if (name.empty()) break;
    list.items.push_back(name);
    if (Background(t, row, column) == kBlack) list.chosen = item;
  }
  return list;
}

// [Load File] (and Y, should a changed font ask first): the list is up with its first item chosen.
inline ::testing::AssertionResult OpenFontList(AppSession& app) {
  PtyTerminal& t = app.Terminal();
  app.Click(21, 52);
  // A changed font asks first whether to throw it away.
  const auto asked = [&] { return t.ScreenText(20).find("Load and Discard") != std::string::npos; };
  if (!t.WaitFor([&] { return asked() || t.ScreenText(15).find(" LCF FILES ") != std::string::npos; }))
    return Fails(t, "neither the question nor the font list", 15);
  if (asked()) t.Send("y");
  if (!t.WaitForText(" LCF FILES ")) return Fails(t, "no font list", 15);
  app.PointerAside();
  if (!t.WaitFor([&] { return ListShown(t).chosen == 1; })) return Fails(t, "the first item is not chosen", kListTop);
  return ::testing::AssertionSuccess();
}

// With the list up: the arrow keys choose the named file (Down to the last item, then Up to it), and
// the list shows it chosen.
inline ::testing::AssertionResult ChooseInList(AppSession& app, const std::string& name) {
  PtyTerminal& t = app.Terminal();
  const FontList list = ListShown(t);
  const auto found = std::find(list.items.begin(), list.items.end(), name);
  if (found == list.items.end()) return Fails(t, name + " is not listed", kListTop);
  const int wanted = static_cast<int>(found - list.items.begin()) + 1;
  const int count = static_cast<int>(list.items.size());
  for (int item = 1; item < count; ++item) {
    t.Send(CursorKey(t, 'B'));
    if (!t.WaitFor([&] { return ListShown(t).chosen == item + 1; })) return Fails(t, "Down does not move", kListTop);
  }
  for (int item = count; item > wanted; --item) {
    t.Send(CursorKey(t, 'A'));
    if (!t.WaitFor([&] { return ListShown(t).chosen == item - 1; })) return Fails(t, "Up does not move", kListTop);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace tessalum::e2e::font_session
