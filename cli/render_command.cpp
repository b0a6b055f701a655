// The 'render' command: reads its options and the font, lays the text out in the font's glyphs and
// prints each line of glyphs as soon as it is laid out, so that its memory does not grow with the
// text. A text given as arguments is checked whole first, so a refused one prints nothing; a text
// on standard input is read a piece at a time, and a fault found in it stops the output there.
#include "cli/render_command.h"

#include <cstdio>
#include <istream>
#include <optional>

#include "pictures/ansi_art.h"
#include "formats/character_names.h"
#include "cli/font_reader.h"
#include "cli/font_search.h"
#include "formats/glyph_font.h"
#include "cli/option_reader.h"
#include "cli/option_table.h"
#include "cli/picture_outputs.h"
#include "cli/render_layout.h"
#include "cli/render_output.h"
#include "cli/standard_input.h"
#include "cli/text_input.h"
#include "cli/tool_font_file.h"
#include "platform/text/utf8.h"

namespace tessalum {

namespace {

constexpr std::string_view kRenderIntro =
    "Print TEXT in FONT: a font file (.LCF), a FIGlet or TOIlet font (.flf, .tlf,\n"
    "zipped or not) or a font of a TheDraw-style font file (.tdf), the format told\n"
    "by the file's contents. The TEXT arguments are joined by single spaces; with\n"
    "no TEXT, standard input is read. A newline starts a new line of glyphs and a\n"
    "TAB counts as a space.\n"
    "A font file's glyphs each take the columns they use, and every glyph the rows\n"
    "that any glyph of the font uses, so that letters share a baseline. Another\n"
    "font's glyphs are printed whole, with the font's own letter spacing and space,\n"
    "and right to left when the font is written so (against the right edge of\n"
    "--width, when it is given).\n"
    "FONT is a file, or else a name looked for in the --font-dir folders, in those\n"
    "of TESSALUM_FONTS (separated by ':') and in the installed fonts folder, with\n"
    "the extensions .lcf, .flf, .tlf and .tdf tried in turn.\n"
    "\n";
constexpr std::string_view kRenderOutro =
    "\n"
    "A font file holds A-Z, a-z, 0-9 and . , ; : ! # $ % & * - + = [ ] \\ ; a\n"
    "character that the font does not have is an error. '--' ends the options, so\n"
    "that TEXT may start with a dash.\n"
    "Each line of glyphs is printed as soon as it is laid out, so a text of any\n"
    "length is printed; a fault found in standard input's text ends the command\n"
    "with the lines before it printed. A picture larger than its format holds\n"
    "(ANSI art: 65535 columns or rows; PNG: 32767 columns or 524288 cells) is\n"
    "refused.\n"
    "Exit status: 0 on success, 1 on failure, 2 on a usage error.\n";

constexpr int kMostSpacing = 100;
constexpr int kMostWidth = 1000000;
// The bytes of standard input read at a time.
constexpr std::size_t kInputPiece = 16384;

enum class ColourChoice {
  kAuto,
  kAlways,
  kNever,
};

struct RenderRequest {
  std::string fontPath;
  std::vector<std::string> texts;
  std::vector<std::string> fontDirs;
  std::optional<int> fontNumber;
  std::optional<int> spacing;
  std::optional<int> spaceWidth;
  bool fixedWidth = false;
  std::optional<int> fixedColumns;  // with fixedWidth; nothing: as wide as the widest glyph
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

// The command's options, in the order its help lists them.
std::vector<Option<RenderRequest>> RenderOptionsList() {
  using A = RenderRequest;
  return {
      FontOption(&A::fontNumber, "take the Nth font of a TheDraw-style font file (default 1)"),
      FontDirOption(&A::fontDirs, "look for FONT in DIR first (may be given more than once)"),
      NumberOption("--spacing", "--spacing N", 0, kMostSpacing, &A::spacing,
                   "N blank columns between two letters (0-100; default: the\n"
                   "font's own, 1 for a font file)"),
      NumberOption("--space", "--space N", 0, kMostSpacing, &A::spaceWidth,
                   "a space is N columns wide (0-100; default: the font's own,\n"
                   "for a font file as wide as its narrowest glyph)"),
      {"--fixed", "--fixed[=N]",
       "give every glyph one width: the widest glyph's, or N\n"
       "columns (1-100); a font file's glyphs keep their places\n"
       "in their images, counted from the leftmost column used",
       OptionTakes::kNothingOrNumber, 1, kMostSpacing,
       [](A& request, const TakenValue& value, OptionReader&) {
         request.fixedWidth = true;
         if (value.given) request.fixedColumns = value.number;
       }},
      {"--width", "--width N",
       "wrap words onto further lines of glyphs so that no row is\n"
       "wider than N cells; a longer word is broken between glyphs",
       OptionTakes::kNumber, 1, kMostWidth,
       [](A& request, const TakenValue& value, OptionReader&) { request.layout.widthLimit = value.number; }},
      {"--skip-missing", "--skip-missing", "leave out the characters the font lacks instead of failing", OptionTakes::kNothing, 0, 0,
       [](A& request, const TakenValue&, OptionReader&) { request.layout.skipMissing = true; }},
      {"--color", "--color[=WHEN]",
       "print the cells' colours: 'auto' when standard output is a\n"
       "terminal (the default), 'always' (also --color alone) or\n"
       "'never'",
       OptionTakes::kNothingOrText, 0, 0, [](A& request, const TakenValue& value, OptionReader& reader) {
         const std::optional<ColourChoice> choice = value.given ? ColourNamed(value.text) : ColourChoice::kAlways;
         if (!choice) reader.Refuse("option '--color' takes auto, always or never, not '" + value.text + "'");
         else
           request.colours = *choice;
       }},
      FlagOption("--cp437", &A::cp437, "write code page 437 bytes instead of UTF-8"),
      HelpOption<A>("show this help and exit"),
      Heading<A>("\n"
                 "Pictures, instead of printing (FILE '-' is standard output):"),
      PictureOption(PictureOptionKind::kPng, &A::pictures, "draw a PNG picture: the VGA's glyphs in its text colours"),
      PictureOption(PictureOptionKind::kAns, &A::pictures,
                    "write an ANSI art file: code page 437 bytes, the colours as\n"
                    "ANSI escapes, CR LF line ends and a SAUCE record"),
      PictureOption(PictureOptionKind::kTitle, &A::pictures, "the title the SAUCE record names (default: the text)"),
      PictureOption(PictureOptionKind::kCellWidth, &A::pictures, "each cell of the picture 8 (default) or 9 pixels wide"),
      PictureOption(PictureOptionKind::kForce, &A::pictures, "replace an output file that exists"),
  };
}

const OptionTable<RenderRequest>& RenderOptions() {
  static const OptionTable<RenderRequest> table{18, RenderOptionsList(), {"render", "FONT [TEXT]..."}};
  return table;
}

// Reads the arguments into request; a problem stays with the reader.
void ReadRequest(OptionReader& reader, RenderRequest& request) {
  const std::vector<std::string> operands = ReadOptions(reader, RenderOptions(), request);
  const bool haveFont = !operands.empty();
  if (haveFont) {
    request.fontPath = operands.front();
    request.texts.assign(operands.begin() + 1, operands.end());
  }
  reader.Refuse(PictureOutputsProblem(request.pictures));
  if (!haveFont) reader.Refuse("missing font and text");
  else if (request.fontPath.empty())
    reader.Refuse(EmptyFileName("font"));
}

std::string JoinedText(const std::vector<std::string>& texts) {
  std::string joined;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (k > 0) joined += ' ';
    joined += texts[k];
  }
  return joined;
}

std::string MissingProblem(const MissingCharacter& missing, const GlyphFont& font, bool fontFile) {
  const std::string shown = ShownCharacter(missing.character);
  constexpr std::string_view kSkip = " (--skip-missing leaves out what the font lacks)";
  if (const auto left = font.leftOut.find(missing.character); left != font.leftOut.end())
    return "the font's " + shown + " cannot be printed: " + LeftOutReason(left->second) + std::string(kSkip);
  if (!fontFile) return "the font has no " + shown + std::string(kSkip);
  if (missing.inCharacterSet) return "the font does not store " + shown + std::string(kSkip);
  return "no font file holds " + shown + ": a font file holds only " + std::string(kCharacterSetInWords) +
         std::string(kSkip);
}

bool UseColours(const ToolContext& tool, ColourChoice choice) {
  if (choice == ColourChoice::kAuto) return tool.outIsTerminal;
  return choice == ColourChoice::kAlways;
}

// Lays out the text on standard input a piece at a time, keeping the start of it as the title.
// Nothing on success (or when the layout stopped); otherwise what is wrong with the input.
std::optional<std::string> LayOutInput(std::istream& in, TextLayout& layout, std::string& title) {
  TextInputDecoder decoder;
  std::u32string codes;
  const auto badUtf8 = [](uint64_t offset) {
    return "the text is not valid UTF-8 (at byte " + std::to_string(offset + 1) + ")";
  };
  auto keepTitle = [&title, titled = std::size_t{0}](std::u32string_view characters) mutable {
    for (std::size_t k = 0; k < characters.size() && titled < kSauceTitleCharacters; ++k, ++titled)
      AppendUtf8(characters[k], title);
  };
  std::optional<std::string> problem;
  const InputEnd end = ReadPieces(in, kInputPiece, [&](std::string_view piece) {
    const std::optional<uint64_t> bad = decoder.Decode(piece, codes);
    keepTitle(codes);
    if (!layout.Add(codes)) return false;
    if (bad) problem = badUtf8(*bad);
    return !bad;
  });
  if (end == InputEnd::kStopped) return problem;
  if (end == InputEnd::kUnreadable) return std::string(kUnreadableInput);
  const std::optional<uint64_t> bad = decoder.Finish(codes);
  keepTitle(codes);
  if (!layout.Add(codes)) return std::nullopt;
  if (bad) return badUtf8(*bad);
  layout.Finish();
  return std::nullopt;
}

}  // namespace

std::string_view RenderUsage() {
  static const std::string usage = UsageText(kRenderIntro, RenderOptions(), kRenderOutro);
  return usage;
}

int RunRenderCommand(ToolContext& tool, OptionReader& arguments) {
  RenderRequest request;
  ReadRequest(arguments, request);
  if (!arguments.Complete()) return kExitUsage;
  const bool fontFromInput = request.fontPath == kStandardStream;
  const bool fromInput = request.texts.empty();
  if (fromInput && fontFromInput)
    return tool.Usage("render", "the font comes from standard input ('-'), so the text must be given");
  if (fromInput && tool.in == nullptr) return tool.Usage("render", "missing text after '" + request.fontPath + "'");
  // A text given as arguments is decoded and checked whole, so that nothing is printed of a text that
  // is refused; standard input's is laid out as it is read.
  std::string title = JoinedText(request.texts);
  std::u32string text;
  if (const std::optional<std::size_t> bad = DecodeUtf8(title, text))
    return tool.Fail("render", "the text is not valid UTF-8 (at byte " + std::to_string(*bad + 1) + ")");
  std::string path = request.fontPath;
  if (!fontFromInput)
    if (std::string problem = LocateFont(request.fontPath, request.fontDirs, tool.fontPath, path); !problem.empty())
      return tool.Fail(request.fontPath, problem);
  ReadFont font;
  if (std::string problem = ReadAnyFont(tool, path, {.number = request.fontNumber}, font); !problem.empty())
    return tool.Fail(path, problem);
  const bool fontFile = font.format == FontFormat::kLcf;
  if (request.fixedWidth)
    font.glyphs = fontFile ? FixedWidthLcfFont(font.lcf.store, request.fixedColumns)
                           : FixedWidthFont(std::move(font.glyphs), request.fixedColumns);
  const GlyphFont& glyphs = font.glyphs;
  request.layout.spacing = request.spacing.value_or(glyphs.letterSpacing.value_or(1));
  request.layout.spaceWidth = request.spaceWidth.value_or(glyphs.spaceWidth.value_or(glyphs.Narrowest()));
  request.layout.rightToLeft = glyphs.rightToLeft;
  // A FIGlet font's space shows its own glyph, as figlet draws it (some draw a line through it).
  if (!request.spaceWidth && font.format != FontFormat::kLcf && font.format != FontFormat::kTheDraw)
    request.layout.spaceGlyph = glyphs.Find(U' ');
  if (const std::optional<MissingCharacter> missing = FirstMissing(glyphs, text, request.layout))
    return tool.Fail(path, MissingProblem(*missing, glyphs, fontFile));

  const int rows = glyphs.height;
  const OutputStyle style{request.layout.spacing, request.cp437, UseColours(tool, request.colours)};
  TextLineDrawer drawer(tool.out, rows, style);
  PictureCollector collector(rows, request.layout.spacing, PictureOutputBounds(request.pictures));
  GlyphLineSink& sink = request.pictures.Any() ? static_cast<GlyphLineSink&>(collector) : drawer;
  TextLayout layout(glyphs, request.layout, sink);
  if (fromInput) {
    title.clear();
    if (const std::optional<std::string> problem = LayOutInput(*tool.in, layout, title))
      return tool.Fail("render", *problem);
  } else {
    layout.Add(text);
    layout.Finish();
  }
  if (layout.Missing()) return tool.Fail(path, MissingProblem(*layout.Missing(), glyphs, fontFile));
  if (collector.Overflowed())
    if (const std::optional<PictureTooLarge> tooLarge = OutputTooSmall(request.pictures, collector.Width(), collector.Height()))
      return tool.Fail(tooLarge->path, tooLarge->problem);
  if (request.pictures.Any()) return WritePictures(tool, collector.Picture(), request.pictures, title);
  tool.out.flush();
  return kExitSuccess;
}

}  // namespace tessalum
