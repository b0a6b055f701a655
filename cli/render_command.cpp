// The 'render' command: reads its options and the font, lays the text out in the font's glyphs and
// prints each line of glyphs as soon as it is laid out, so that its memory does not grow with the
// text. A text given as arguments is checked whole first, so a refused one prints nothing; a text
// on standard input is read a piece at a time, and a fault found in it stops the output there. A
// FIGlet or TOIlet font is laid out as figlet (or toilet) lays it out (cli/figlet_text.h).
#include "cli/render_command.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <istream>
#include <optional>

#include "cli/figlet_render.h"
#include "cli/figlet_stack.h"
#include "cli/font_reader.h"
#include "cli/font_search.h"
#include "cli/option_reader.h"
#include "cli/option_table.h"
#include "cli/picture_outputs.h"
#include "cli/render_layout.h"
#include "cli/render_output.h"
#include "cli/standard_input.h"
#include "cli/text_input.h"
#include "cli/tool_font_file.h"
#include "formats/character_names.h"
#include "formats/glyph_font.h"
#include "pictures/ansi_art.h"
#include "platform/text/utf8.h"

namespace tessalum {

namespace {

constexpr std::string_view kRenderIntro =
    "       tessalum render [OPTION]... -f FONT [TEXT]...\n"
    "Print TEXT in FONT: a font file (.LCF), a FIGlet or TOIlet font (.flf, .tlf,\n"
    "zipped or not) or a font of a TheDraw-style font file (.tdf), the format told\n"
    "by the file's contents. Without -f the first argument names the font (one that\n"
    "names none is an error, never text); with no font at all 'standard' is drawn.\n"
    "The TEXT arguments are joined by single spaces; with no TEXT, standard input is\n"
    "read. A newline starts a new line of glyphs and a TAB counts as a space.\n"
    "A FIGlet or TOIlet font is drawn as figlet and toilet draw it: by the layout its\n"
    "header gives (full width, fitting or smushing by its rules, hardblanks kept\n"
    "apart), words wrapped within 80 columns, right to left when the font is written\n"
    "so. A font file's glyphs each take the columns they use, every glyph the rows\n"
    "that any glyph uses, one blank column between letters; a TheDraw font's glyphs\n"
    "are printed whole with its letter spacing.\n"
    "FONT is a file, or else a name looked for in the -d folders, in those of\n"
    "TESSALUM_FONTS (separated by ':'), in FIGLET_FONTDIR, in the installed fonts\n"
    "folder and in /usr/share/figlet, with the extensions .lcf, .flf, .tlf and .tdf\n"
    "tried in turn ('tessalum fonts' lists them).\n"
    "\n";
constexpr std::string_view kRenderOutro =
    "\n"
    "A font file holds A-Z, a-z, 0-9 and . , ; : ! # $ % & * - + = [ ] \\ ; a\n"
    "character that the font does not have is an error. Short options may share one\n"
    "dash (-ck) and take their value at once (-w60). '--' ends the options, so that\n"
    "TEXT may start with a dash.\n"
    "Each line of glyphs is printed as soon as it is laid out, so a text of any\n"
    "length is printed; a line of glyphs that would pass 1000000 cells is broken\n"
    "between glyphs; a fault found in standard input's text ends the command\n"
    "with the lines before it printed. A picture larger than its format holds\n"
    "(ANSI art: 65535 columns or rows, or 16777216 cells; PNG: 4096 columns or\n"
    "524288 cells) is refused.\n"
    "Exit status: 0 on success, 1 on failure, 2 on a usage error.\n";

constexpr int kMostSpacing = 100;
constexpr int kMostWidth = 1000000;
// The bytes of standard input read at a time.
constexpr std::size_t kInputPiece = 16384;
// The width figlet and toilet draw in unless told otherwise.
constexpr int kFigletWidth = 80;
// The font drawn when no font is named.
constexpr std::string_view kDefaultFont = "standard";

enum class ColourChoice {
  kAuto,
  kAlways,
  kNever,
};

enum class Direction {
  kFont,
  kLeftToRight,
  kRightToLeft,
};

struct RenderRequest {
  std::string fontPath;
  bool fontNamed = false;  // -f: every operand is text
  std::vector<std::string> texts;
  std::vector<std::string> fontDirs;
  std::optional<int> fontNumber;
  std::optional<int> spacing;
  std::optional<int> spaceWidth;
  bool fixedWidth = false;
  std::optional<int> fixedColumns;  // with fixedWidth; nothing: as wide as the widest glyph
  LayoutSettings layout;
  std::optional<int> width;  // -w, --width, -t
  int terminalColumns = 0;   // what -t takes; 0 when there is no terminal
  Justify justify = Justify::kAuto;
  Direction direction = Direction::kFont;
  LayoutChoice layoutChoice = LayoutChoice::kFont;
  std::optional<LayoutChoice> vertical;  // --vertical: lines of glyphs stacked by this layout
  bool paragraphs = false;
  ColourChoice colours = ColourChoice::kAuto;
  bool cp437 = false;
  PictureOutputs pictures;
};

// Matches exactly, so 'Always' or an empty name gives nothing, which the caller turns into a
// refusal.
std::optional<ColourChoice> ColourNamed(std::string_view name) {
  if (name == "auto") return ColourChoice::kAuto;
  if (name == "always") return ColourChoice::kAlways;
  if (name == "never") return ColourChoice::kNever;
  return std::nullopt;
}

template <typename T, std::size_t N>
bool Named(const std::array<std::pair<std::string_view, T>, N>& names, std::string_view name, T& value) {
  for (const auto& [text, named] : names)
    if (text == name) {
      value = named;
      return true;
    }
  return false;
}

constexpr std::array<std::pair<std::string_view, Justify>, 4> kJustifyNames = {{
    {"auto", Justify::kAuto},
    {"left", Justify::kLeft},
    {"center", Justify::kCentre},
    {"right", Justify::kRight},
}};
constexpr std::array<std::pair<std::string_view, Direction>, 3> kDirectionNames = {{
    {"font", Direction::kFont},
    {"left-to-right", Direction::kLeftToRight},
    {"right-to-left", Direction::kRightToLeft},
}};
constexpr std::array<std::pair<std::string_view, LayoutChoice>, 5> kLayoutNames = {{
    {"font", LayoutChoice::kFont},
    {"full", LayoutChoice::kFull},
    {"fit", LayoutChoice::kFitting},
    {"smush", LayoutChoice::kSmushing},
    {"overlap", LayoutChoice::kOverlap},
}};

// A long option naming one of names (--justify, --direction, --layout), into field; with
// alone, the option may also stand without a value, meaning alone.
template <typename T, std::size_t N>
Option<RenderRequest> NamedOption(std::string_view name, std::string_view shown, std::string_view help,
                                  const std::array<std::pair<std::string_view, T>, N>& names,
                                  std::function<void(RenderRequest&, T)> set, std::optional<T> alone = std::nullopt) {
  return {name, shown, help, alone ? OptionTakes::kNothingOrText : OptionTakes::kText, 0, 0,
          [name, names, set, alone](RenderRequest& request, const TakenValue& value, OptionReader& reader) {
            T chosen{};
            if (!value.given && alone) chosen = *alone;
            else if (!Named(names, value.text, chosen)) {
              std::string known;
              for (const auto& [text, named] : names) known += (known.empty() ? "" : ", ") + std::string(text);
              reader.Refuse("option '" + std::string(name) + "' takes " + known + ", not '" + value.text + "'");
              return;
            }
            set(request, chosen);
          }};
}

// One of figlet's one-letter flags: a lone "-c" by its name, and as a letter within "-ck"; shown
// empty when it shares the help line of the flag before.
Option<RenderRequest> LetterFlag(char letter, std::string_view shown, std::string_view help, std::function<void(RenderRequest&)> set) {
  static const std::array<std::string, 128> kNames = [] {
    std::array<std::string, 128> names;
    for (std::size_t c = 0; c < names.size(); ++c) names[c] = "-" + std::string(1, static_cast<char>(c));
    return names;
  }();
  return {kNames[static_cast<std::size_t>(letter) & 0x7F], shown, help, OptionTakes::kNothing, 0, 0, [set](RenderRequest& request, const TakenValue&, OptionReader&) { set(request); }, {}, letter};
}

// The command's options, in the order its help lists them.
std::vector<Option<RenderRequest>> RenderOptionsList() {
  using A = RenderRequest;
  const auto justify = [](Justify j) { return [j](A& r) { r.justify = j; }; };
  const auto direction = [](Direction d) { return [d](A& r) { r.direction = d; }; };
  const auto layout = [](LayoutChoice l) { return [l](A& r) { r.layoutChoice = l; }; };
  return {
      {"--font-name", "-f, --font-name FONT", "the font; every argument is then text", OptionTakes::kText, 0, 0, [](A& request, const TakenValue& value, OptionReader& reader) {
         if (value.text.empty()) reader.Refuse(EmptyFileName("font"));
         request.fontPath = value.text;
         request.fontNamed = true;
       },
       {},
       'f'},
      FontOption(&A::fontNumber, "take the Nth font of a TheDraw-style font file (default 1)"),
      FontDirOption(&A::fontDirs, "look for FONT in DIR first (may be given more than once)"),
      {"--width", "-w, --width N",
       "the output's width: a FIGlet or TOIlet font's lines are\n"
       "wrapped at words to at most N-1 columns, as figlet does\n"
       "(default 80); a font file's or TheDraw font's to at\n"
       "most N cells (default: no limit), a longer word broken\n"
       "between glyphs",
       OptionTakes::kNumber,
       1,
       kMostWidth,
       [](A& request, const TakenValue& value, OptionReader&) { request.width = value.number; },
       {},
       'w'},
      {"--terminal-width", "-t, --terminal-width", "the width of the terminal", OptionTakes::kNothing, 0, 0, [](A& request, const TakenValue&, OptionReader&) {
         // As figlet: without a terminal that tells its width the width stays as it was.
         if (request.terminalColumns > 0) request.width = request.terminalColumns;
       },
       {},
       't'},
      LetterFlag('c', "-c, -l, -r, -x",
                 "centre, set left, set right, or (the default) set by the\n"
                 "direction; also --justify=center|left|right|auto",
                 justify(Justify::kCentre)),
      LetterFlag('l', {}, {}, justify(Justify::kLeft)),
      LetterFlag('r', {}, {}, justify(Justify::kRight)),
      LetterFlag('x', {}, {}, justify(Justify::kAuto)),
      NamedOption<Justify>("--justify", {}, {}, kJustifyNames, [](A& r, Justify j) { r.justify = j; }),
      LetterFlag('L', "-L, -R, -X",
                 "print left to right, right to left, or as the font says;\n"
                 "also --direction=left-to-right|right-to-left|font",
                 direction(Direction::kLeftToRight)),
      LetterFlag('R', {}, {}, direction(Direction::kRightToLeft)),
      LetterFlag('X', {}, {}, direction(Direction::kFont)),
      NamedOption<Direction>("--direction", {}, {}, kDirectionNames, [](A& r, Direction d) { r.direction = d; }),
      LetterFlag('s', "-s, -S, -k, -W, -o",
                 "how glyphs meet: the font's own layout (the\n"
                 "default); smushing, by the font's rules, whatever its\n"
                 "default; fitting (touching, not merged); full width;\n"
                 "overlapping (universal smushing); also\n"
                 "--layout=font|smush|fit|full|overlap",
                 layout(LayoutChoice::kFont)),
      LetterFlag('S', {}, {}, layout(LayoutChoice::kSmushing)),
      LetterFlag('k', {}, {}, layout(LayoutChoice::kFitting)),
      LetterFlag('W', {}, {}, layout(LayoutChoice::kFull)),
      LetterFlag('o', {}, {}, layout(LayoutChoice::kOverlap)),
      NamedOption<LayoutChoice>("--layout", {}, {}, kLayoutNames, [](A& r, LayoutChoice l) { r.layoutChoice = l; }),
      NamedOption<LayoutChoice>(
          "--vertical", "--vertical[=HOW]",
          "stack the lines of glyphs by the font's vertical layout,\n"
          "or fit, smush, overlap or full (figlet and toilet draw\n"
          "every line at full height, as render does without it)",
          kLayoutNames, [](A& r, LayoutChoice l) { r.vertical = l; }, LayoutChoice::kFont),
      {"--paragraph", "-p, --paragraph",
       "a newline within a paragraph is a space (-n: back\n"
       "to every newline breaking the line)",
       OptionTakes::kNothing,
       0,
       0,
       [](A& request, const TakenValue&, OptionReader&) { request.paragraphs = true; },
       {},
       'p'},
      LetterFlag('n', {}, {}, [](A& r) { r.paragraphs = false; }),
      PictureOption(PictureOptionKind::kFilter, &A::pictures,
                    "turn the result: crop, flip (upside down), flop (left to\n"
                    "right), 180, left, right (quarter turns), border, several\n"
                    "joined by ':' or given again; turned glyphs take their\n"
                    "mirror images where code page 437 has them"),
      NumberOption("--spacing", "--spacing N", 0, kMostSpacing, &A::spacing,
                   "N blank columns between two letters (0-100; default: the\n"
                   "font's own, 1 for a font file); a FIGlet font is then\n"
                   "drawn glyph by glyph at full width"),
      NumberOption("--space", "--space N", 0, kMostSpacing, &A::spaceWidth,
                   "a space is N columns wide (0-100; default: the font's own,\n"
                   "for a font file as wide as its narrowest glyph)"),
      {"--fixed", "--fixed[=N]",
       "give every glyph one width: the widest glyph's, or N\n"
       "columns (1-100); a font file's glyphs keep their places\n"
       "in their images, counted from the leftmost column used",
       OptionTakes::kNothingOrNumber, 1, kMostSpacing, [](A& request, const TakenValue& value, OptionReader&) {
         request.fixedWidth = true;
         if (value.given) request.fixedColumns = value.number;
       }},
      {"--skip-missing", "--skip-missing", "leave out the characters the font lacks instead of failing", OptionTakes::kNothing, 0, 0, [](A& request, const TakenValue&, OptionReader&) { request.layout.skipMissing = true; }},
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
      FlagOption("--cp437", &A::cp437,
                 "write code page 437 bytes instead of UTF-8 (a code that a\n"
                 "terminal reads as a control as a blank)"),
      HelpOption<A>("show this help and exit"),
      Heading<A>("\n"
                 "Pictures, instead of printing (FILE '-' is standard output):"),
      PictureOption(PictureOptionKind::kPng, &A::pictures, "draw a PNG picture: the VGA's glyphs in its text colours"),
      PictureOption(PictureOptionKind::kAns, &A::pictures,
                    "write an ANSI art file: code page 437 bytes, the\n"
                    "colours as ANSI escapes, CR LF line ends and a SAUCE\n"
                    "record (into a terminal, the picture alone)"),
      PictureOption(PictureOptionKind::kTitle, &A::pictures, "the title the SAUCE record names (default: the text)"),
      PictureOption(PictureOptionKind::kCellWidth, &A::pictures, "each cell of the picture 8 (default) or 9 pixels wide"),
      PictureOption(PictureOptionKind::kForce, &A::pictures, "replace an output file that exists"),
  };
}

const OptionTable<RenderRequest>& RenderOptions() {
  static const OptionTable<RenderRequest> table{22, RenderOptionsList(), {"render", "[FONT] [TEXT]..."}};
  return table;
}

// Reads the arguments into request; a problem stays with the reader.
void ReadRequest(OptionReader& reader, RenderRequest& request) {
  const std::vector<std::string> operands = ReadOptions(reader, RenderOptions(), request);
  auto texts = operands.begin();
  if (!request.fontNamed && texts != operands.end()) request.fontPath = *texts++;
  else if (!request.fontNamed)
    request.fontPath = kDefaultFont;
  request.texts.assign(texts, operands.end());
  reader.Refuse(PictureOutputsProblem(request.pictures));
  if (request.fontPath.empty()) reader.Refuse(EmptyFileName("font"));
}

// Empty arguments still get their separators: "a", "" and "b" give "a", two spaces and "b". No
// arguments give an empty string.
std::string JoinedText(const std::vector<std::string>& texts) {
  std::string joined;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (k > 0) joined += ' ';
    joined += texts[k];
  }
  return joined;
}

std::string GatheredTooLarge() {
  return "the picture is larger than render gathers to filter or stack: more than " + std::to_string(kMostGatheredCells) +
         " cells";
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

// Matters for printed text only; the picture outputs are written without consulting it.
bool UseColours(const ToolContext& tool, ColourChoice choice) {
  if (choice == ColourChoice::kAuto) return tool.outIsTerminal;
  return choice == ColourChoice::kAlways;
}

// The text on standard input, read and handed to add a piece at a time (false from add stops
// the reading); the title keeps its first characters. Nothing on success (or when add stopped);
// otherwise what is wrong with the input. The caller finishes the layout.
std::optional<std::string> ReadInput(std::istream& in, const std::function<bool(std::u32string_view)>& add, std::string& title) {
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
    if (!add(codes)) return false;
    if (bad) problem = badUtf8(*bad);
    return !bad;
  });
  if (end == InputEnd::kStopped) return problem;
  if (end == InputEnd::kUnreadable) return std::string(kUnreadableInput);
  const std::optional<uint64_t> bad = decoder.Finish(codes);
  keepTitle(codes);
  if (!add(codes)) return std::nullopt;
  if (bad) return badUtf8(*bad);
  return std::nullopt;
}

bool RightToLeft(const RenderRequest& request, const GlyphFont& glyphs) {
  return request.direction == Direction::kFont ? glyphs.rightToLeft : request.direction == Direction::kRightToLeft;
}

// The end of a render once the text is laid out: a gathered picture (toilet's lines, or any for
// the filters) turned by the filters and printed or drawn; else the collected picture drawn, or the
// lines already printed flushed.
int FinishRender(ToolContext& tool, const RenderRequest& request, const OutputStyle& style, std::optional<Glyph> gathered,
                 const PictureCollector& collector, const std::string& title, int64_t blankedControls,
                 const std::string& fontPath) {
  if (gathered) {
    const std::optional<Glyph> filtered = FilteredForOutput(tool, std::move(*gathered), request.pictures.filters);
    if (!filtered) return kExitFailure;
    const Glyph& turned = *filtered;
    if (request.pictures.Any()) {
      PictureOutputs unfiltered = request.pictures;
      unfiltered.filters.clear();
      return WritePictures(tool, turned, unfiltered, title);
    }
    TextLineDrawer drawer(tool.out, turned.height, style);
    drawer.TakeLine({LineItem{&turned, turned.width}});
    blankedControls += drawer.BlankedControls();
  } else {
    if (collector.Overflowed())
      if (const std::optional<RefusedOutput> tooLarge = OutputTooSmall(request.pictures, collector.Width(), collector.Height()))
        return tool.Fail(tooLarge->path, tooLarge->problem);
    if (request.pictures.Any()) return WritePictures(tool, collector.Picture(), request.pictures, title);
  }
  tool.out.flush();
  if (blankedControls > 0)
    tool.Warn(fontPath, std::to_string(blankedControls) +
                            " cells show codes that a terminal reads as controls (1-31, 127) and are written as blanks");
  return kExitSuccess;
}

// How RenderByLines lays a font out: a FIGlet or TOIlet font as figlet (or toilet) does, or another
// font's glyphs fitted letter to letter (-k).
struct LineLayout {
  FigletAxis horizontal;
  int gap = 0;         // blank columns kept between fitted glyphs
  int blankSpace = 0;  // the width of a space the font lacks
  int64_t width = kFigletWidth;
  bool keepTrailingBlanks = true;
  bool fontFile = false;
};

LineLayout FigletLineLayout(const RenderRequest& request, const GlyphFont& glyphs) {
  return {ChosenAxis(glyphs.figletLayout->horizontal, request.layoutChoice), 0, 0, request.width.value_or(kFigletWidth), true, false};
}

// A font file's or TheDraw font's glyphs moved together until their cells touch, the letter
// spacing kept between them; within --width cells when it is given.
LineLayout FittedLineLayout(const RenderRequest& request, const GlyphFont& glyphs, bool fontFile) {
  const int spacing = request.spacing.value_or(glyphs.letterSpacing.value_or(1));
  const int space = request.spaceWidth.value_or(glyphs.spaceWidth.value_or(glyphs.Narrowest()));
  return {{FigletFit::kFitting, 0}, spacing, space, request.width ? *request.width + 1 : int64_t{kMostWidth} + 1, false, fontFile};
}

// How the lines of the text are set: the font's height, the layout chosen, the width and the
// justification.
FigletTextSettings LineSettings(const RenderRequest& request, const ReadFont& font, const LineLayout& how) {
  FigletTextSettings settings;
  settings.height = font.glyphs.height;
  settings.horizontal = how.horizontal;
  settings.gap = how.gap;
  settings.rightToLeft = RightToLeft(request, font.glyphs);
  settings.width = how.width;
  settings.paragraphs = request.paragraphs;
  // A fitted font's lines are set within --width, and without one left.
  settings.justify = how.width > kMostWidth ? Justify::kLeft : request.justify;
  // toilet lays its own fonts out, and pads every line to the widest.
  settings.toiletWrap = font.format == FontFormat::kToilet;
  return settings;
}

// The text laid out one output line at a time by the FIGlet layout, each line drawn as soon as it
// is laid out; for pictures collected, and for toilet's layout and the filters gathered whole.
int RenderByLines(ToolContext& tool, const RenderRequest& request, const ReadFont& font, const std::u32string& text,
                  bool fromInput, const std::string& path, std::string title, const LineLayout& how) {
  const GlyphFont& glyphs = font.glyphs;
  FigletGlyphCache cache(glyphs, how.blankSpace);
  std::optional<MissingCharacter> missing;
  // A character the font lacks stops the layout, or is left out.
  const auto known = [&](std::u32string_view characters, std::u32string& kept) {
    kept.clear();
    for (char32_t c : characters) {
      if (c == U'\n' || c == U'\t' || cache.Find(c) != nullptr) kept += c;
      else if (!request.layout.skipMissing) {
        missing = MissingCharacter{c, CharacterIndexOf(c).has_value()};
        return false;
      }
    }
    return true;
  };
  std::u32string kept;
  if (!fromInput && !known(text, kept)) return tool.Fail(path, MissingProblem(*missing, glyphs, how.fontFile));
  const FigletTextSettings settings = LineSettings(request, font, how);
  const bool gather = !request.pictures.filters.empty() || settings.toiletWrap || request.vertical;
  const OutputStyle style{0, request.cp437, UseColours(tool, request.colours), how.keepTrailingBlanks};
  TextLineDrawer drawer(tool.out, glyphs.height, style);
  PictureCollector collector(glyphs.height, 0, PictureOutputBounds(request.pictures));
  GlyphLineSink& sink = request.pictures.Any() ? static_cast<GlyphLineSink&>(collector) : drawer;
  // Stacked by the vertical layout asked for, the font's own when it has one; else at full height,
  // each line below the last, as toilet pads them and the filters turn them.
  const FigletAxis fontVertical = glyphs.figletLayout ? glyphs.figletLayout->vertical : FigletAxis{};
  FigletStack stack(request.vertical ? ChosenAxis(fontVertical, *request.vertical) : FigletAxis{}, kMostGatheredCells);
  bool taking = true;
  FigletTextLayout layout([&cache](char32_t c) { return cache.Find(c); }, settings, [&](const Glyph& line) {
    if (taking) taking = gather ? stack.Add(line) : sink.TakeLine({LineItem{&line, line.width}}); });
  if (fromInput) {
    title.clear();
    const auto add = [&](std::u32string_view characters) {
      const bool whole = known(characters, kept);
      layout.Add(kept);
      return whole && taking;
    };
    if (const std::optional<std::string> problem = ReadInput(*tool.in, add, title)) return tool.Fail("render", *problem);
  } else {
    layout.Add(kept);
  }
  if (missing) return tool.Fail(path, MissingProblem(*missing, glyphs, how.fontFile));
  layout.Finish();
  if (stack.Overflowed()) return tool.Fail("render", GatheredTooLarge());
  return FinishRender(tool, request, style, gather ? std::optional<Glyph>(stack.Picture()) : std::nullopt, collector, title,
                      drawer.BlankedControls(), path);
}

// Each line moved right within the width by a leading space: centred or set right.
class JustifyingSink : public GlyphLineSink {
 public:
  JustifyingSink(GlyphLineSink& next, Justify justify, int64_t width, int spacing)
      : next_(next), justify_(justify), width_(width), spacing_(spacing) {}
  bool TakeLine(const GlyphLine& line) override {
    if (line.empty() || justify_ == Justify::kAuto || justify_ == Justify::kLeft) return next_.TakeLine(line);
    const int64_t free = width_ - LineWidth(line, spacing_) - spacing_;
    const int64_t shift = justify_ == Justify::kCentre ? (free + spacing_) / 2 - spacing_ : free;
    if (shift < 0) return next_.TakeLine(line);
    GlyphLine moved = line;
    moved.insert(moved.begin(), LineItem{nullptr, static_cast<int>(shift)});
    return next_.TakeLine(moved);
  }

 private:
  GlyphLineSink& next_;
  Justify justify_;
  int64_t width_;
  int spacing_;
};

}  // namespace

std::string_view RenderUsage() {
  static const std::string usage = UsageText(kRenderIntro, RenderOptions(), kRenderOutro);
  return usage;
}

namespace {

// The font render draws, located by name and read; nothing when the failure has been reported
// (exitCode says how it ended).
struct FontToDraw {
  std::optional<ReadFont> font;
  std::string path;
  int exitCode = kExitSuccess;
};

FontToDraw ReadFontToDraw(ToolContext& tool, const RenderRequest& request) {
  FontToRead located = LocateFontToRead(request.fontPath, request.fontDirs, tool);
  FontToDraw found{std::nullopt, located.path};
  if (!located.problem.empty()) {
    // A word meant as text is never drawn in some other font: the first argument names the font.
    if (!request.fontNamed && request.fontPath.find('/') == std::string::npos)
      located.problem += "; to draw it as text: tessalum render -f FONT " + request.fontPath + "...";
    found.exitCode = tool.Fail(request.fontPath, located.problem);
    return found;
  }
  if (const std::optional<RefusedOutput> over = OutputOverInput(request.pictures, found.path)) {
    found.exitCode = tool.Fail(over->path, over->problem);
    return found;
  }
  ReadFont font;
  if (std::string problem = ReadAnyFont(tool, found.path, {.number = request.fontNumber}, font); !problem.empty()) {
    found.exitCode = tool.Fail(found.path, problem);
    return found;
  }
  if (request.fixedWidth)
    font.glyphs = font.format == FontFormat::kLcf ? FixedWidthLcfFont(font.lcf.store, request.fixedColumns)
                                                  : FixedWidthFont(std::move(font.glyphs), request.fixedColumns);
  found.font = std::move(font);
  return found;
}

// The spacing, space and direction of a font drawn glyph beside glyph (not by figlet's layout).
void SetSpacedLayout(RenderRequest& request, const ReadFont& font) {
  const GlyphFont& glyphs = font.glyphs;
  request.layout.spacing = request.spacing.value_or(glyphs.letterSpacing.value_or(1));
  request.layout.spaceWidth = request.spaceWidth.value_or(glyphs.spaceWidth.value_or(glyphs.Narrowest()));
  request.layout.widthLimit = request.width;
  request.layout.rightToLeft = RightToLeft(request, glyphs);
  // A FIGlet font's space shows its own glyph, as figlet draws it (some draw a line through it).
  if (!request.spaceWidth && font.format != FontFormat::kLcf && font.format != FontFormat::kTheDraw)
    request.layout.spaceGlyph = glyphs.Find(U' ');
}

// The text laid out glyph beside glyph with the request's spacing, each line of glyphs drawn as soon
// as it is laid out (pictures collected, filtered ones gathered whole).
int RenderBySpacing(ToolContext& tool, RenderRequest& request, const ReadFont& font, std::u32string text,
                    bool fromInput, const std::string& path, std::string title) {
  const GlyphFont& glyphs = font.glyphs;
  const bool fontFile = font.format == FontFormat::kLcf;
  SetSpacedLayout(request, font);
  if (request.paragraphs) {
    ParagraphJoiner joiner;
    text = joiner.Add(text) + joiner.Finish();
  }
  if (const std::optional<MissingCharacter> missing = FirstMissing(glyphs, text, request.layout))
    return tool.Fail(path, MissingProblem(*missing, glyphs, fontFile));

  const int rows = glyphs.height;
  const OutputStyle style{request.layout.spacing, request.cp437, UseColours(tool, request.colours)};
  TextLineDrawer drawer(tool.out, rows, style);
  PictureCollector collector(rows, request.layout.spacing, PictureOutputBounds(request.pictures));
  const bool filtered = !request.pictures.filters.empty();
  PictureCollector gathered(rows, request.layout.spacing, PictureBounds{.cells = kMostGatheredCells});
  GlyphLineSink& target = filtered                 ? static_cast<GlyphLineSink&>(gathered)
                          : request.pictures.Any() ? static_cast<GlyphLineSink&>(collector)
                                                   : drawer;
  JustifyingSink sink(target, request.justify, request.width.value_or(kFigletWidth), request.layout.spacing);
  TextLayout layout(glyphs, request.layout, sink);
  if (fromInput) {
    ParagraphJoiner joiner;
    const auto add = [&](std::u32string_view characters) {
      return request.paragraphs ? layout.Add(joiner.Add(characters)) : layout.Add(characters);
    };
    if (const std::optional<std::string> problem = ReadInput(*tool.in, add, title)) return tool.Fail("render", *problem);
    if (request.paragraphs) layout.Add(joiner.Finish());
    layout.Finish();
  } else {
    layout.Add(text);
    layout.Finish();
  }
  if (layout.Missing()) return tool.Fail(path, MissingProblem(*layout.Missing(), glyphs, fontFile));
  if (gathered.Overflowed()) return tool.Fail("render", GatheredTooLarge());
  return FinishRender(tool, request, style, filtered ? std::optional<Glyph>(gathered.Picture()) : std::nullopt, collector, title,
                      drawer.BlankedControls(), path);
}

}  // namespace

int RunRenderCommand(ToolContext& tool, OptionReader& arguments) {
  RenderRequest request;
  request.terminalColumns = tool.terminalColumns;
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
  const FontToDraw found = ReadFontToDraw(tool, request);
  if (!found.font) return found.exitCode;
  const ReadFont& font = *found.font;
  const GlyphFont& glyphs = font.glyphs;
  // A FIGlet or TOIlet font takes figlet's layout, unless its glyphs are spaced by hand.
  const bool spacedByHand = request.spacing || request.spaceWidth || request.fixedWidth;
  if (glyphs.figletLayout && !spacedByHand)
    return RenderByLines(tool, request, font, text, fromInput, found.path, title, FigletLineLayout(request, glyphs));
  if (!glyphs.figletLayout && request.layoutChoice == LayoutChoice::kFitting)
    return RenderByLines(tool, request, font, text, fromInput, found.path, title,
                         FittedLineLayout(request, glyphs, font.format == FontFormat::kLcf));
  return RenderBySpacing(tool, request, font, std::move(text), fromInput, found.path, std::move(title));
}

}  // namespace tessalum
