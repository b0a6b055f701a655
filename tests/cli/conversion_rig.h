// Helpers of the font conversion tests: a sample font with every kind of glyph the conversions
// meet, font files and other files in a temporary folder, the command line run with string
// streams, FIGlet font text built from rows, TheDraw-style fonts built from glyph records, and
// glyph sets compared by what they show.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli/command_line.h"
#include "common/shared_tables.h"
#include "font/lcf_format.h"
#include "formats/any_font.h"
#include "formats/font_import.h"
#include "formats/imported_font.h"
#include "platform/text/code_page_437.h"
#include "platform/text/utf8.h"
#include "tests/dos/dos_fixture.h"

namespace tessalum::test::conversion {

// A font's bytes as import and export take them (DecodeAnyFont, then ImportForeignFont) into
// font: empty, or the reader's problem, or the reason the first of the 78 characters left out was
// left out.
inline std::string ImportedOf(std::span<const uint8_t> bytes, ImportedFont& font) {
  ReadFont read;
  if (std::string problem = DecodeAnyFont(bytes, {}, read); !problem.empty()) return problem;
  font = ImportForeignFont(read, false).kept;
  for (const char set : kCharacterSet)
    if (const auto left = read.glyphs.leftOut.find(static_cast<unsigned char>(set)); left != read.glyphs.leftOut.end())
      return LeftOutReason(left->second);
  return {};
}

// Paints text (Unicode glyphs of code page 437, ' ' a blank left as it is) into the image of
// character c from (row, column), in attribute, and marks it stored.
inline void Paint(FontStore& store, char c, int row, int column, std::u32string_view text, uint8_t attribute) {
  const int index = CharacterIndexOf(static_cast<char32_t>(c)).value();
  store.Flag(index) = -1;
  for (char32_t glyph : text) {
    if (glyph != U' ') {
      const uint8_t code = UnicodeToCp437(glyph).value();
      store.Image(index)[static_cast<std::size_t>(row * kImageColumns + column)] =
          static_cast<uint16_t>(attribute << 8 | code);
    }
    ++column;
  }
}

inline void SetCell(FontStore& store, char c, int row, int column, uint16_t cell) {
  store.Image(CharacterIndexOf(static_cast<char32_t>(c)).value())[static_cast<std::size_t>(row * kImageColumns + column)] = cell;
}

// A font with glyphs at different places in their images (the font's rows are 3 to 9), in several
// colours, of widths 1 to 16, with blank cells of codes 32 and 255 and a coloured blank inside
// glyphs, a glyph showing '$' and ending rows in '@', a stored glyph without a visible cell and
// an erased slot whose image still has cells.
inline FontStore SampleStore() {
  FontStore store;
  store.images.fill(kBlankCell);
  Paint(store, 'A', 3, 4, U"╔═╗", 0x1E);
  Paint(store, 'A', 4, 4, U"╠═╣", 0x1E);
  Paint(store, 'A', 5, 4, U"║ ║", 0x1E);
  SetCell(store, 'A', 5, 5, 0x07FF);  // a blank of code 255
  Paint(store, 'T', 3, 0, U"═╦═", 0x4F);
  Paint(store, 'T', 4, 0, U" ║ ", 0x4F);
  Paint(store, 'T', 5, 0, U" ╩ ", 0x4F);
  SetCell(store, 'T', 4, 2, 0x4020);  // a blank on red: visible in colour
  Paint(store, 'T', 4, 0, U"░", 0x4F);
  Paint(store, 'e', 5, 2, U"╔═╗", 0x0A);
  Paint(store, 'e', 6, 2, U"╠═╝", 0x0A);
  Paint(store, 'e', 7, 2, U"╚══", 0x0A);
  Paint(store, 'g', 5, 0, U"╔═╗", 0x8B);  // blinking
  Paint(store, 'g', 6, 0, U"╚═╣", 0x8B);
  Paint(store, 'g', 9, 0, U"══╝", 0x8B);  // the font's lowest row
  Paint(store, '.', 5, 7, U"■", 0x0C);
  Paint(store, 'W', 4, 0, U"█▓▒░ ▄▀▌▐ ░▒▓█▌▐", 0x70);
  Paint(store, '#', 3, 1, U"$@", 0x0F);
  Paint(store, '#', 4, 1, U"@$", 0x0F);
  Paint(store, '7', 4, 3, U"☺♥", 0x0E);
  store.Flag(CharacterIndexOf(U'x').value()) = -1;  // stored, nothing visible
  Paint(store, 'y', 4, 4, U"▒▒", 0x07);
  store.Flag(CharacterIndexOf(U'y').value()) = 0;  // erased: its cells stay in the image
  return store;
}

inline std::string LcfBytesOf(const FontStore& store) {
  SharedTables tables;
  FillLcfConstants(tables);
  const LcfBytes bytes = EncodeFontFile(tables.lcfHeader, store);
  return std::string(bytes.begin(), bytes.end());
}

inline FontStore StoreOfLcf(const std::string& bytes) {
  EXPECT_EQ(bytes.size(), kLcfFileBytes);
  FontStore store;
  DecodeFontFile(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), store);
  return store;
}

inline std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

struct CommandRun {
  int code = -1;
  std::string out;
  std::string err;
};

// Runs the command line; input is what standard input holds.
inline CommandRun RunTool(const std::vector<std::string>& args, const std::string& input = "") {
  std::ostringstream out;
  std::ostringstream err;
  std::istringstream in(input);
  ToolContext tool(out, err, false);
  tool.in = &in;
  CommandRun run;
  const CommandLineOutcome outcome = RunCommandLine(tool, args);
  EXPECT_FALSE(outcome.startEditor);
  run.code = outcome.exitCode;
  run.out = out.str();
  run.err = err.str();
  return run;
}

// What a cell shows, colours aside: its code, or a space for a blank character (0, 32, 255).
inline char32_t Shown(uint16_t cell) {
  const uint8_t code = static_cast<uint8_t>(cell & 0xFF);
  return code == 0 || code == 32 || code == 255 ? U' ' : Cp437ToUnicode(code);
}

// The glyphs' rows as text, one string of UTF-8 a row, per character.
inline std::vector<std::string> RowsShown(const Glyph& glyph) {
  std::vector<std::string> rows;
  for (int row = 0; row < glyph.height; ++row) {
    std::string text;
    for (int column = 0; column < glyph.width; ++column) AppendUtf8(Shown(glyph.At(row, column)), text);
    rows.push_back(text);
  }
  return rows;
}

// The glyphs of font that show something, as the conversions write them.
inline std::map<char32_t, Glyph> VisibleGlyphs(const GlyphFont& font) {
  std::map<char32_t, Glyph> visible;
  for (const auto& [character, glyph] : font.glyphs)
    if (ShowsSomething(glyph)) visible.emplace(character, glyph);
  return visible;
}

// The same characters with a visible glyph, of the same sizes, the same code in every cell that
// shows a character.
inline void ExpectSameCharacters(const GlyphFont& expected, const GlyphFont& actual) {
  const std::map<char32_t, Glyph> want = VisibleGlyphs(expected);
  const std::map<char32_t, Glyph> have = VisibleGlyphs(actual);
  for (const auto& [character, glyph] : want) {
    SCOPED_TRACE("character " + CharacterLabel(character));
    const auto found = have.find(character);
    ASSERT_NE(found, have.end());
    EXPECT_EQ(RowsShown(glyph), RowsShown(found->second));
  }
  EXPECT_EQ(want.size(), have.size()) << "no other character";
}

// A FIGlet font: "flf2a" + header, then comments, then codes 32-126 and the seven others, each
// from glyphs or empty ("@" rows, "@@" last), then extra as it is.
inline std::string FlfText(const std::string& header, int height, const std::map<int, std::vector<std::string>>& glyphs,
                           const std::vector<std::string>& comments = {}, const std::string& extra = "") {
  std::string text = "flf2a" + header + "\n";
  for (const std::string& comment : comments) text += comment + "\n";
  std::vector<int> codes;
  for (int code = 32; code <= 126; ++code) codes.push_back(code);
  for (int code : {196, 214, 220, 228, 246, 252, 223}) codes.push_back(code);
  for (int code : codes) {
    const auto found = glyphs.find(code);
    for (int row = 0; row < height; ++row) {
      if (found != glyphs.end()) text += found->second.at(static_cast<std::size_t>(row));
      else
        text += row == height - 1 ? "@@" : "@";
      text += "\n";
    }
  }
  return text + extra;
}

// A TheDraw-style glyph record: its width and height bytes, then its cells and ends.
inline std::string Record(uint8_t width, uint8_t height, const std::string& cells) {
  return std::string(1, static_cast<char>(width)) + std::string(1, static_cast<char>(height)) + cells;
}

// One font of type with glyphs (character, record bytes), as it follows the signature.
inline std::string TdfFont(uint8_t type, const std::vector<std::pair<char, std::string>>& glyphs, int blockSizeChange = 0,
                           const std::string& name = "TEST", uint8_t spacing = 1) {
  std::string block;
  std::string offsets(188, '\xFF');
  for (const auto& [c, record] : glyphs) {
    const auto slot = static_cast<std::size_t>(c - '!');
    offsets[2 * slot] = static_cast<char>(block.size() & 0xFF);
    offsets[2 * slot + 1] = static_cast<char>(block.size() >> 8);
    block += record;
  }
  const std::size_t size = static_cast<std::size_t>(static_cast<int>(block.size()) + blockSizeChange);
  std::string header = std::string("\x55\xAA\x00\xFF", 4) + static_cast<char>(name.size()) + name;
  header.resize(4 + 1 + 12 + 4, '\0');
  header += std::string(1, static_cast<char>(type)) + static_cast<char>(spacing) +
            std::string(1, static_cast<char>(size & 0xFF)) + std::string(1, static_cast<char>(size >> 8));
  return header + offsets + block;
}

inline bool Installed(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}
inline bool FigletInstalled() { return Installed("figlet"); }

// The output rows of figlet (or toilet, which takes the same options) for text (no quotes in it) in
// font folder/name.flf, 1000 bytes wide.
inline std::vector<std::string> FigletRows(const std::string& folder, const std::string& name, const std::string& text,
                                           const std::string& program = "figlet") {
  const std::string command = program + " -d '" + folder + "' -f '" + name + "' -w 1000 '" + text + "' 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  std::string output;
  char chunk[4096];
  std::size_t n = 0;
  while (pipe != nullptr && (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) output.append(chunk, n);
  if (pipe != nullptr) {
    EXPECT_EQ(::pclose(pipe), 0) << output;
  }
  std::vector<std::string> rows;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  return rows;
}

inline std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace tessalum::test::conversion
