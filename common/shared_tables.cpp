// The built-in tables and the helpers over them.
#include "common/shared_tables.h"

#include <cstring>

#include "common/grid_geometry.h"
#include "common/panel_texts.h"

namespace tessalum {

namespace {

// The edit grid's row is the grid's own place and size.
constexpr std::array<std::array<int16_t, 5>, 3> kBuiltInZones{{
    {3, 41, 10, 69, 1},
    {kGridTop, kGridLeft, kGridTop + kGridRows - 1, kGridLeft + kGridColumns - 1, 2},
    {15, 36, 22, 75, 3},
}};

// Row and column count from 0 and index Palette directly, so they must stay below kPaletteRows and
// kPaletteColumns. The code is unsigned because the entries run up to 254, and it widens to
// int16_t when LoadPalette stores it.
struct PaletteEntry {
  int8_t row;
  int8_t column;
  uint8_t code;
};

// Listed cells; every other cell is a blank, which paints as an eraser.
constexpr PaletteEntry kPaletteEntries[] = {
    {0, 1, 201},
    {0, 3, 203},
    {0, 5, 187},
    {0, 8, 218},
    {0, 10, 194},
    {0, 12, 191},
    {0, 16, 213},
    {0, 18, 209},
    {0, 20, 184},
    {0, 23, 214},
    {0, 25, 210},
    {0, 27, 183},
    {2, 1, 204},
    {2, 3, 206},
    {2, 5, 185},
    {2, 8, 195},
    {2, 10, 197},
    {2, 12, 180},
    {2, 16, 198},
    {2, 18, 216},
    {2, 20, 181},
    {2, 23, 199},
    {2, 25, 215},
    {2, 27, 182},
    {4, 1, 200},
    {4, 3, 202},
    {4, 5, 188},
    {4, 8, 192},
    {4, 10, 193},
    {4, 12, 217},
    {4, 16, 212},
    {4, 18, 207},
    {4, 20, 190},
    {4, 23, 211},
    {4, 25, 208},
    {4, 27, 189},
    {5, 2, 186},
    {5, 4, 205},
    {5, 9, 179},
    {5, 11, 196},
    {5, 17, 179},
    {5, 19, 205},
    {5, 24, 186},
    {5, 26, 196},
    {7, 1, 176},
    {7, 3, 177},
    {7, 5, 178},
    {7, 12, 219},
    {7, 14, 220},
    {7, 16, 223},
    {7, 23, 221},
    {7, 25, 222},
    {7, 27, 254},
};

// Selects two things that must agree: the text a button is searched in (BarText) and the screen
// position that text starts from (in BuildZoneTable).
enum class ButtonBar {
  kCharacter,
  kFile,
};

constexpr std::string_view BarText(ButtonBar bar) {
  return bar == ButtonBar::kCharacter ? kCharacterButtonBar : kFileButtonBar;
}

// A button's hot zone: the columns of its text in its bar, and extraColumns more.
struct ButtonZone {
  // Serves as both the index into the zone table and the id stored in the record.
  int zone;
  ButtonBar bar;
  std::string_view button;
  int extraColumns;
};

// The character bar's buttons cover their texts but for the last, which reaches the panel's edge;
// each file button takes the column after its text as well.
constexpr ButtonZone kButtonZones[] = {
    {zone::kSaveCharacter, ButtonBar::kCharacter, kSaveCharacterButton, 0},
    {zone::kRecallCharacter, ButtonBar::kCharacter, kRecallCharacterButton, 0},
    {zone::kNewCharacter, ButtonBar::kCharacter, kNewCharacterButton, 0},
    {zone::kEraseCharacter, ButtonBar::kCharacter, kEraseCharacterButton, 1},
    {zone::kSaveFile, ButtonBar::kFile, kSaveFileButton, 1},
    {zone::kLoadFile, ButtonBar::kFile, kLoadFileButton, 1},
    {zone::kHelp, ButtonBar::kFile, kHelpButton, 1},
    {zone::kQuit, ButtonBar::kFile, kQuitButton, 1},
};

// Run by the compiler through the static_assert below, so a bar or button text edited on its own
// stops the build. BuildZoneTable relies on this: it uses the result of find as a column offset
// without testing for npos.
constexpr bool EveryButtonInItsBar() {
  for (const ButtonZone& b : kButtonZones)
    if (BarText(b.bar).find(b.button) == std::string_view::npos) return false;
  return true;
}
static_assert(EveryButtonInItsBar());

// Takes int so that callers can add offsets to int16_t coordinates without a cast each time; the
// narrowing happens here only.
WindowRect Rect(int top, int left, int bottom, int right, int id) {
  return {static_cast<int16_t>(top), static_cast<int16_t>(left), static_cast<int16_t>(bottom),
          static_cast<int16_t>(right), static_cast<int16_t>(id)};
}

}  // namespace

// Has to run before ComputePaletteOrigin, which reads zone 1, and BuildZoneTable, which reads zone
// 3.
void LoadBuiltInZones(ZoneTable& table) {
  for (int n = 1; n <= 3; ++n) {
    const auto& z = kBuiltInZones[static_cast<std::size_t>(n - 1)];
    table[n] = Rect(z[0], z[1], z[2], z[3], z[4]);
  }
}

void ComputePaletteOrigin(SharedTables& tables) {
  const WindowRect& palette = tables.zoneTable[zone::kPalette];
  tables.paletteOrigin = {palette.top, palette.left};
}

void LoadPalette(Palette& palette) {
  // The blanks go in first, since filling a row after the listed codes were stored would wipe
  // them.
  for (auto& row : palette) row.fill(32);
  for (const PaletteEntry& e : kPaletteEntries)
    palette[static_cast<std::size_t>(e.row)][static_cast<std::size_t>(e.column)] = e.code;
}

LcfHeader ProgramLcfHeader() {
  LcfHeader header;
  // Copies exactly the 8 letters; the signature array has no room for a terminating zero.
  std::memcpy(header.signature.data(), "TESSALUM", 8);
  header.version = 100;
  header.check = 11143;
  return header;
}

void FillLcfConstants(SharedTables& tables) {
  tables.lcfHeader = ProgramLcfHeader();
}

void BuildZoneTable(ZoneTable& table, const LabelAnchors& anchors) {
  const WindowRect r3 = table[zone::kFilePanel];
  const CellPosition& p = anchors.pathLabel;
  const CellPosition& f = anchors.fileNameLabel;
  const CellPosition& c = anchors.characterLabel;
  const CellPosition& b = anchors.fileButtons;
  table[4] = Rect(p.row, p.column, p.row, p.column + 4, 4);
  table[5] = Rect(f.row, f.column, f.row, f.column + 9, 5);
  table[6] = Rect(c.row, c.column, c.row, c.column + 9, 6);
  const WindowRect r6 = table[6];
  // Strip cells are one column wide and start right after the 12-character label: zone 7 lies at
  // left + 12, zone 32 at left + 37. Zone 6 must already be filled, as its row and left column are
  // used here.
  for (int n = zone::kFirstStripCell; n <= zone::kLastStripCell; ++n)
    table[n] = Rect(r6.top, r6.left + n + 5, r6.top, r6.left + n + 5, n);
  // The character bar stands on the panel's first row inside, one column in.
  const CellPosition characterBar{static_cast<int16_t>(r3.top + 1), static_cast<int16_t>(r3.left + 1)};
  // With zone 3 at its built-in left column 36, the character bar starts at column 37. "[ Recall
  // ]" stands at offset 9 and is 10 long, so it covers columns 46 to 55. "[ Erase ]" at offset 29
  // covers 66 to 74, and its extra column makes that 75, the panel's right edge.
  for (const ButtonZone& button : kButtonZones) {
    const CellPosition& bar = button.bar == ButtonBar::kCharacter ? characterBar : b;
    const int first = bar.column + static_cast<int>(BarText(button.bar).find(button.button));
    const int last = first + static_cast<int>(button.button.size()) - 1 + button.extraColumns;
    table[button.zone] = Rect(bar.row, first, bar.row, last, button.zone);
  }
}

int16_t NextCharacterPage(int16_t characterPage) {
  return characterPage == 3 ? int16_t{1} : static_cast<int16_t>(characterPage + 1);
}

int16_t ZoneToCharacterIndex(int16_t n, int16_t characterPage) {
  // Zone 7 on page 2 gives 26 + 7 - 6 = 27, the "a"; zone 32 on page 3 gives 78, the last
  // character.
  const int position = (characterPage - 1) * kCharactersPerPage + n - 6;  // 1-based in the set
  // Also catches page 0, the value before a page is chosen: zone 7 would give -25.
  if (position < 1 || position > kCharacterCount) return n;
  const char shown = kCharacterSet[static_cast<std::size_t>(position - 1)];
  return static_cast<int16_t>(kCharacterSet.find(shown) + 1);
}

std::string_view PageCharacters(int16_t characterPage) {
  static constexpr std::string_view kBlankPage = "                          ";
  static_assert(kBlankPage.size() == kCharactersPerPage);
  const int first = (characterPage - 1) * kCharactersPerPage;
  // Page 3 just fits, as 52 + 26 = 78; pages 0 and 4 get the blanks. Testing before substr
  // matters, because substr throws when its start lies past the end.
  if (first < 0 || first + kCharactersPerPage > kCharacterCount) return kBlankPage;
  return kCharacterSet.substr(static_cast<std::size_t>(first), kCharactersPerPage);
}

// Counts cells, not bytes; a cell takes two bytes in the font file. Index 78 gives 77 x 224 =
// 17248. k is not range-checked, so callers must pass 1 to 78.
int CharacterImageOffset(int k) { return (k - 1) * kGridCells; }

}  // namespace tessalum
