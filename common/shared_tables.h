// The program-wide tables every part reads: the hot-zone table (its edit grid row from
// common/grid_geometry.h), the palette of paintable codes, the character set of a font and the
// constants of the font-file image, with the small helpers over them. Hot zones 1-3 and the palette
// never change once built; hot zones 4-40 are filled once from the FILE panel's label anchors.
// Includes no application part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/grid_geometry.h"
#include "console/window_rect.h"

namespace tessalum {

// A 1-based screen position.
struct CellPosition {
  int16_t row = 0;
  int16_t column = 0;
  bool operator==(const CellPosition&) const = default;
};

inline constexpr int kZoneCount = 40;

// Hot zones 1-40 at indexes 1-40; index 0 is unused so that zone n is zones[n]. A number outside
// 1-40 names the unused record 0, so a stray number is never an access outside the table.
struct ZoneTable {
  std::array<WindowRect, kZoneCount + 1> zones{};
  WindowRect& operator[](int n) { return zones[Slot(n)]; }
  const WindowRect& operator[](int n) const { return zones[Slot(n)]; }
  static std::size_t Slot(int n) { return n >= 1 && n <= kZoneCount ? static_cast<std::size_t>(n) : 0; }
  // The record of hot zone 1, as PollMouseZones receives it.
  WindowRect* First() { return &zones[1]; }
};

// Hot zone numbers with a meaning of their own.
namespace zone {
inline constexpr int kPalette = 1;
inline constexpr int kEditGrid = 2;
inline constexpr int kFilePanel = 3;
inline constexpr int kPathLabel = 4;
inline constexpr int kFileNameLabel = 5;
inline constexpr int kCharacterLabel = 6;
inline constexpr int kFirstStripCell = 7;
inline constexpr int kLastStripCell = 32;
inline constexpr int kSaveCharacter = 33;
inline constexpr int kRecallCharacter = 34;
inline constexpr int kNewCharacter = 35;
inline constexpr int kEraseCharacter = 36;
inline constexpr int kSaveFile = 37;
inline constexpr int kLoadFile = 38;
inline constexpr int kHelp = 39;
inline constexpr int kQuit = 40;
}  // namespace zone

inline constexpr int kPaletteRows = 8;
inline constexpr int kPaletteColumns = 29;
using Palette = std::array<std::array<int16_t, kPaletteColumns>, kPaletteRows>;

// The 78 characters a font holds; index k (1-78) is position k.
inline constexpr std::string_view kCharacterSet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,;:!#$%&*-+=[]\\";
inline constexpr int kCharacterCount = 78;
// The character set as messages name it.
inline constexpr std::string_view kCharacterSetInWords = "A-Z, a-z, 0-9 and .,;:!#$%&*-+=[]\\";
inline constexpr int kCharactersPerPage = 26;

// The font file's header: signature, version word and check word (font/lcf_format.h lays it out).
struct LcfHeader {
  std::array<char, 8> signature{};
  uint16_t version = 0;
  uint16_t check = 0;
  bool operator==(const LcfHeader&) const = default;
};

// The lengths of the font file's three blocks: the header, the saved flags and the images.
inline constexpr std::size_t kLcfHeaderBytes = 12;
inline constexpr std::size_t kLcfFlagBytes = 156;                                // a word for each of the 78 characters
inline constexpr std::size_t kLcfImageBytes = kCharacterCount * kGridCells * 2;  // a word a cell
inline constexpr std::size_t kLcfFileBytes = kLcfHeaderBytes + kLcfFlagBytes + kLcfImageBytes;
static_assert(kLcfFlagBytes == kCharacterCount * 2 && kLcfImageBytes == 34944 && kLcfFileBytes == 35112);

// The four label positions of the FILE panel that hot zones 4-40 are computed from.
struct LabelAnchors {
  CellPosition characterLabel;
  CellPosition pathLabel;
  CellPosition fileNameLabel;
  CellPosition fileButtons;
};

struct SharedTables {
  ZoneTable zoneTable;
  Palette palette{};
  CellPosition paletteOrigin;
  int16_t characterPage = 0;
  LcfHeader lcfHeader;
};

// The built-in hot zones 1-3.
void LoadBuiltInZones(ZoneTable& table);
// PaletteOrigin from hot zone 1.
void ComputePaletteOrigin(SharedTables& tables);
// The built-in palette, row by row.
void LoadPalette(Palette& palette);
// The header the program writes into every font file and checks files against.
LcfHeader ProgramLcfHeader();
// The font-file header (the blocks' lengths are the constants above).
void FillLcfConstants(SharedTables& tables);
// Hot zones 4-40 from hot zone 3 and the label anchors.
void BuildZoneTable(ZoneTable& table, const LabelAnchors& anchors);

// The page after characterPage: 3 is followed by 1 (and the initial 0 by 1).
int16_t NextCharacterPage(int16_t characterPage);
// The 26 characters of page 1-3; 26 blanks for any other page.
std::string_view PageCharacters(int16_t characterPage);
// The character index (1-78) of strip cell n (hot zone 7-32) on the page; n itself when the cell
// shows no character of the set.
int16_t ZoneToCharacterIndex(int16_t n, int16_t characterPage);
// The cell offset of character index k's image (1-78) among a font's images: (k - 1) x 224.
int CharacterImageOffset(int k);

}  // namespace tessalum
