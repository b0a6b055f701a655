// The one font reader of every command: a font file (LCF), a FIGlet or TOIlet font, zipped or not,
// or a font of a TheDraw-style font file, the format told by the file's contents, never by its
// name. What render draws comes out the same for each: the font's characters with its rows, letter
// spacing, space width and direction (for a font file, its stored glyphs cut to the rows they use,
// spacing 1 and a space as wide as the narrowest glyph, as render has always drawn them).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "formats/glyph_font.h"
#include "formats/imported_font.h"
#include "formats/tdf_font.h"
#include "cli/tool_context.h"
#include "cli/tool_font_file.h"

namespace tessalum {

enum class FontFormat {
  kLcf,
  kFiglet,
  kToilet,
  kTheDraw,
};

struct ReadFont {
  FontFormat format = FontFormat::kLcf;
  bool zipped = false;
  std::size_t fileBytes = 0;  // the file's own size, packed when zipped
  ToolFont lcf;               // a font file as read (kLcf)
  TdfDirectory directory;     // the fonts of a TheDraw-style file (kTheDraw)
  int number = 1;             // the font of the file taken, from 1; 0 when they were only listed
  GlyphFont glyphs;           // what render draws; empty when only the fonts were listed
};

// How a command takes a file's fonts: number is --font's (nothing when it was not given); with
// listOnly a TheDraw-style file of several fonts, or of one it cannot read, is only listed when
// --font is not given.
struct FontChoice {
  std::optional<int> number;
  bool listOnly = false;
  bool approximate = false;  // look-alikes for what code page 437 cannot show (import --approximate)
};

// Reads the font at path ("-" standard input). Empty on success (a font file whose header the
// editor would reject included, flagged in lcf); otherwise the problem, for "tessalum: PATH: problem".
std::string ReadAnyFont(const ToolContext& tool, const std::string& path, FontChoice choice, ReadFont& font);

// "font file (LCF)", "FIGlet font", "zipped TOIlet font", "TheDraw-style colour font".
std::string FormatName(const ReadFont& font);

// The glyphs of the font as export and import take them: a font file's stored glyphs cut as render
// cuts them; of another font the characters of the set, each cut to 14 x 16 (the size it had noted
// when it was larger). Empty on success; otherwise why a character of the set was left out.
std::string CharacterSetOf(const ReadFont& font, ImportedFont& imported);

}  // namespace tessalum
