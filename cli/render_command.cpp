// The 'render' command: reads its options and the font, lays the text out in the font's glyphs and
// prints the whole result at once, or nothing when anything fails.
#include "cli/render_command.h"

#include <cstdio>
#include <optional>

#include "cli/glyph_font.h"
#include "cli/option_reader.h"
#include "cli/picture_outputs.h"
#include "cli/render_layout.h"
#include "cli/render_output.h"
#include "cli/utf8_text.h"
#include "platform/pc/utf8.h"
#include "cli/tool_font_file.h"

namespace tessalum {

namespace {

}  // namespace

extern const std::string_view kRenderUsage =
    "Usage: tessalum render [OPTION]... FONT.LCF TEXT...\n"
    "Print TEXT in the font FONT.LCF. The TEXT arguments are joined by single\n"
    "spaces; a newline starts a new line of glyphs and a TAB counts as a space.\n"
    "Each glyph takes the columns it uses, and every glyph the rows that any glyph\n"
    "of the font uses, so that letters share a baseline.\n"
    "\n"
    "  --spacing N     N blank columns between two letters (0-100, default 1)\n"
    "  --space N       a space is N columns wide (0-100; default: as wide as the\n"
    "                  font's narrowest glyph)\n"
    "  --width N       wrap words onto further lines of glyphs so that no row is\n"
    "                  wider than N cells; a longer word is broken between glyphs\n"
    "  --skip-missing  leave out the characters the font lacks instead of failing\n"
    "  --color[=WHEN]  print the cells' colours: 'auto' when standard output is a\n"
    "                  terminal (the default), 'always' (also --color alone) or\n"
    "                  'never'\n"
    "  --cp437         write code page 437 bytes instead of UTF-8\n"
    "  -h, --help      show this help and exit\n"
    "\n"
    "Pictures, instead of printing (FILE '-' is standard output):\n"
    "  --png FILE      draw a PNG picture: the VGA's glyphs in its text colours\n"
    "  --ans FILE      write an ANSI art file: code page 437 bytes, the colours as\n"
    "                  ANSI escapes, CR LF line ends and a SAUCE record\n"
    "  --title TEXT    the title the SAUCE record names (default: the text)\n"
    "  --cell-width N  each cell of the picture 8 (default) or 9 pixels wide\n"
    "  --force         replace an output file that exists\n"
    "\n"
    "A font holds A-Z, a-z, 0-9 and . , ; : ! # $ % & * - + = [ ] \\ ; a character\n"
    "that the font does not store is an error. '--' ends the options, so that TEXT\n"
    "may start with a dash.\n"
    "Exit status: 0 on success, 1 on failure, 2 on a usage error.\n";

namespace {

constexpr int kMostSpacing = 100;
constexpr int kMostWidth = 1000000;
// The most cells an output may take (about 5 MB of plain text), so that a runaway text or width
// is refused instead of exhausting memory.
constexpr uint64_t kMostCells = 1u << 22;

enum class ColourChoice { kAuto, kAlways, kNever };

struct RenderRequest {
  std::string fontPath;
  std::vector<std::string> texts;
  std::optional<int> spaceWidth;
  LayoutSettings layout;
  ColourChoice colours = ColourChoice::kAuto;
  bool cp437 = false;
  PictureOutputs pictures;
};

std::optional<ColourChoice> ColourNamed(std::string_view name) {
  if (name == "auto") return ColourChoice::kAuto;
  if (name == "always") return ColourChoice::kAlways;
  if (name == "never") return ColourChoice::kNever;
  return std::nullopt;
}

// Reads the arguments into request; a problem stays with the reader.
void ReadRequest(OptionReader& reader, RenderRequest& request) {
  std::string value;
  int number = 0;
  bool haveFont = false;
  while (reader.Next()) {
    if (reader.Flag("--skip-missing")) {
      request.layout.skipMissing = true;
    } else if (reader.Flag("--cp437")) {
      request.cp437 = true;
    } else if (reader.Flag("--color")) {
      request.colours = ColourChoice::kAlways;
    } else if (reader.Value("--color", value)) {
      if (reader.Failed()) break;
      const std::optional<ColourChoice> choice = ColourNamed(value);
      if (!choice) reader.Refuse("option '--color' takes auto, always or never, not '" + value + "'");
      else request.colours = *choice;
    } else if (reader.Number("--spacing", 0, kMostSpacing, number)) {
      request.layout.spacing = number;
    } else if (reader.Number("--space", 0, kMostSpacing, number)) {
      request.spaceWidth = number;
    } else if (reader.Number("--width", 1, kMostWidth, number)) {
      request.layout.widthLimit = number;
    } else if (ReadPictureOption(reader, request.pictures)) {
    } else if (reader.Operand(value)) {
      if (haveFont) request.texts.push_back(value);
      else request.fontPath = value;
      haveFont = true;
    } else {
      reader.Unknown();
    }
  }
  reader.Refuse(PictureOutputsProblem(request.pictures));
  if (!haveFont) reader.Refuse("missing font file and text");
  else if (request.texts.empty()) reader.Refuse("missing text after '" + request.fontPath + "'");
}

std::string JoinedText(const std::vector<std::string>& texts) {
  std::string joined;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (k > 0) joined += ' ';
    joined += texts[k];
  }
  return joined;
}

std::string CodeName(char32_t character) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
  return code;
}

// The character as a message shows it: quoted when printable, with its code when not ASCII, the
// code alone for a control character.
std::string ShownCharacter(char32_t character) {
  if (character < 0x20 || (character >= 0x7F && character < 0xA0)) return CodeName(character);
  std::string shown = "'";
  AppendUtf8(character, shown);
  shown += '\'';
  if (character > 0x7F) shown += " (" + CodeName(character) + ")";
  return shown;
}

std::string MissingProblem(const MissingCharacter& missing) {
  const std::string shown = ShownCharacter(missing.character);
  if (missing.inCharacterSet) return "the font does not store " + shown;
  return "no font holds " + shown + ": a font holds only A-Z, a-z, 0-9 and .,;:!#$%&*-+=[]\\";
}

bool UseColours(const ToolContext& tool, ColourChoice choice) {
  if (choice == ColourChoice::kAuto) return tool.outIsTerminal;
  return choice == ColourChoice::kAlways;
}

}  // namespace

int RunRenderCommand(ToolContext& tool, OptionReader& arguments) {
  RenderRequest request;
  ReadRequest(arguments, request);
  if (!arguments.Complete()) return kExitUsage;
  const std::string joined = JoinedText(request.texts);
  std::u32string text;
  if (const std::optional<std::size_t> bad = DecodeUtf8(joined, text))
    return tool.Fail("render", "the text is not valid UTF-8 (at byte " + std::to_string(*bad + 1) + ")");
  ToolFont font;
  if (!ReadAcceptedFont(tool, request.fontPath, font)) return kExitFailure;
  const GlyphFont cut = CutLcfFont(font.store);
  request.layout.spaceWidth = request.spaceWidth.value_or(cut.Narrowest());
  const TextLayout layout = LayOutText(cut, text, request.layout);
  if (layout.missing) return tool.Fail(request.fontPath, MissingProblem(*layout.missing));
  const int rows = cut.height;
  if (const uint64_t cells = LayoutCells(layout.lines, request.layout.spacing, rows); cells > kMostCells)
    return tool.Fail("render", "the output would take " + std::to_string(cells) + " cells, more than " +
                                   std::to_string(kMostCells));
  if (request.pictures.Any())
    return WritePictures(tool, PictureOfLines(layout.lines, rows, request.layout.spacing), request.pictures, joined);
  const OutputStyle style{request.layout.spacing, request.cp437, UseColours(tool, request.colours)};
  tool.out << DrawLines(layout.lines, rows, style);
  return kExitSuccess;
}

}  // namespace tessalum
