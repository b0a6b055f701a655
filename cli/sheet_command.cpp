// The 'sheet' command: reads a font, lays every stored character out as a specimen sheet headed by
// the font's name and file, and writes it as a PNG picture, an ANSI art file or both.
#include "cli/sheet_command.h"

#include <optional>
#include <string>
#include <vector>

#include "cli/font_reader.h"
#include "cli/font_search.h"
#include "cli/option_table.h"
#include "cli/picture_outputs.h"
#include "formats/glyph_font.h"
#include "pictures/font_sheet.h"
#include "platform/host/path_names.h"

namespace tessalum {

namespace {

constexpr std::string_view kSheetIntro =
    "Draw a specimen of the font FONT (any font render reads, found as render finds\n"
    "it): its name and file at the top, then every character it holds in its own\n"
    "cells and colours, in rows of as many glyphs as fit the width, each labelled\n"
    "with its character underneath. OUT.png is the same as --png OUT.png; at least\n"
    "one output is needed (FILE '-' is standard output).\n"
    "\n";
constexpr std::string_view kSheetOutro =
    "\n"
    "Exit status: 0 on success, 1 on failure, 2 on a usage error.\n";

constexpr int kDefaultSheetWidth = 80;
constexpr int kLeastSheetWidth = 10;
constexpr int kMostSheetWidth = 1000;

struct SheetRequest {
  std::string font;
  std::optional<int> fontNumber;
  std::vector<std::string> fontDirs;
  int width = kDefaultSheetWidth;
  PictureOutputs pictures;
};

// The command's options, in the order its help lists them.
std::vector<Option<SheetRequest>> SheetOptionsList() {
  using A = SheetRequest;
  return {
      NumberOption("--width", "--width N", kLeastSheetWidth, kMostSheetWidth, &A::width, "rows of glyphs at most N columns wide (10-1000, default 80)"),
      FontOption(&A::fontNumber, "the Nth font of a TheDraw-style file of several"),
      FontDirOption(&A::fontDirs, "look for FONT in DIR first"),
      PictureOption(PictureOptionKind::kPng, &A::pictures, "draw a PNG picture: the VGA's glyphs in its text colours"),
      PictureOption(PictureOptionKind::kAns, &A::pictures,
                    "write an ANSI art file: code page 437 bytes, the colours\n"
                    "as ANSI escapes, CR LF line ends and a SAUCE record"),
      PictureOption(PictureOptionKind::kTitle, &A::pictures, "the title the SAUCE record names (default: the font's name)"),
      PictureOption(PictureOptionKind::kCellWidth, &A::pictures, "each cell of the picture 8 (default) or 9 pixels wide"),
      PictureOption(PictureOptionKind::kForce, &A::pictures, "replace an output file that exists"),
      PictureOption(PictureOptionKind::kFilter, &A::pictures, "turn the sheet as render -F does"),
      HelpOption<A>("show this help and exit"),
  };
}

const OptionTable<SheetRequest>& SheetOptions() {
  static const OptionTable<SheetRequest> table{20, SheetOptionsList(), {"sheet", "FONT [OUT.png]"}};
  return table;
}

void ReadRequest(OptionReader& reader, SheetRequest& request) {
  const std::vector<std::string> operands = ReadOptions(reader, SheetOptions(), request);
  if (operands.empty()) return reader.Refuse("sheet needs the font to draw");
  if (operands.size() > 2) return reader.Refuse("sheet takes a font and one picture, not '" + operands[2] + "' as well");
  if (operands[0].empty()) return reader.Refuse(EmptyFileName("font"));
  if (operands.size() == 2 && operands[1].empty()) return reader.Refuse(EmptyFileName("picture"));
  request.font = operands[0];
  if (operands.size() == 2) {
    if (!request.pictures.png.empty())
      return reader.Refuse("the PNG picture is named twice: '" + operands[1] + "' and --png '" + request.pictures.png + "'");
    request.pictures.png = operands[1];
  }
  if (!request.pictures.Any()) return reader.Refuse("sheet needs an output: OUT.png, --png FILE or --ans FILE");
  reader.Refuse(PictureOutputsProblem(request.pictures));
}

// The font's name as the sheet heads it: a TheDraw-style font's own, otherwise the file's name
// without its folders and extension.
std::string FontName(const ReadFont& font, const std::string& path) {
  if (font.format == FontFormat::kTheDraw && font.number >= 1 &&
      static_cast<std::size_t>(font.number) <= font.directory.fonts.size() &&
      !font.directory.fonts[static_cast<std::size_t>(font.number - 1)].name.empty())
    return font.directory.fonts[static_cast<std::size_t>(font.number - 1)].name;
  return std::string(StemOf(path));
}

// The characters of the character set in its own order (as the editor pages them), then any other
// the font holds in the order of their codes. A font file's stored characters all count, blank ones
// too; of another format only the glyphs that show something, as an empty one is how those leave a
// character out.
std::vector<SheetEntry> EntriesOf(const GlyphFont& font, bool everyStored) {
  std::vector<SheetEntry> entries;
  const auto take = [&](char32_t character, const Glyph& glyph) {
    if (everyStored || ShowsSomething(glyph)) entries.push_back({character, &glyph});
  };
  for (char character : kCharacterSet) {
    const char32_t code = static_cast<unsigned char>(character);
    if (const Glyph* glyph = font.Find(code)) take(code, *glyph);
  }
  for (const auto& [character, glyph] : font.glyphs)
    if (character > 0x7F || kCharacterSet.find(static_cast<char>(character)) == std::string_view::npos) take(character, glyph);
  return entries;
}

}  // namespace

std::string_view SheetUsage() {
  static const std::string usage = UsageText(kSheetIntro, SheetOptions(), kSheetOutro);
  return usage;
}

int RunSheetCommand(ToolContext& tool, OptionReader& arguments) {
  SheetRequest request;
  ReadRequest(arguments, request);
  if (!arguments.Complete()) return kExitUsage;
  const FontToRead located = LocateFontToRead(request.font, request.fontDirs, tool);
  if (!located.problem.empty()) return tool.Fail(request.font, located.problem);
  const std::string& path = located.path;
  if (const std::optional<RefusedOutput> over = OutputOverInput(request.pictures, path))
    return tool.Fail(over->path, over->problem);
  ReadFont font;
  if (std::string problem = ReadAnyFont(tool, path, {.number = request.fontNumber}, font); !problem.empty())
    return tool.Fail(path, problem);
  const GlyphFont& glyphs = font.glyphs;
  if (glyphs.glyphs.empty()) return tool.Fail(path, "the font holds no character: there is nothing to draw");
  const std::string name = FontName(font, path);
  const std::vector<SheetEntry> entries = EntriesOf(glyphs, font.format == FontFormat::kLcf);
  if (entries.empty()) return tool.Fail(path, "no character of the font shows anything: there is nothing to draw");
  const Glyph picture = SheetPicture(entries, glyphs.height, {name, path}, request.width);
  return WritePictures(tool, picture, request.pictures, name);
}

}  // namespace tessalum
