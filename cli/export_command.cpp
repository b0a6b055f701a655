// The 'export' command: a font file's glyphs as a FIGlet font and/or a TheDraw-style colour font.
// Every problem with the arguments, the font or an output is found before any output is written;
// the outputs are then written as a set: all of them whole, or none.
#include "cli/export_command.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/font_reader.h"
#include "cli/font_search.h"
#include "cli/option_table.h"
#include "cli/tool_font_file.h"
#include "formats/flf_font.h"
#include "formats/font_import.h"
#include "formats/glyph_font.h"
#include "formats/tdf_font.h"
#include "platform/host/host_files.h"
#include "platform/host/path_names.h"

namespace tessalum {

namespace {

constexpr std::string_view kExportIntro =
    "\n"
    "Writes the font's glyphs as a FIGlet font, a TheDraw-style colour font, or both,\n"
    "so that figlet, toilet and TheDraw-style renderers draw them as render does:\n"
    "a font file's glyphs each cut to the columns it uses and all to the rows the\n"
    "font uses, another font's glyphs as import keeps them.\n"
    "Characters the font lacks are left out. FONT is a font file (.LCF), a FIGlet\n"
    "or TOIlet font or a TheDraw-style font file, of which the characters a font\n"
    "file holds are taken as import takes them, with the same words on what is\n"
    "left. FONT is a file, or else a name looked for as render looks for its FONT\n"
    "(in the -d folders first). '-' as FONT reads standard input, as an output\n"
    "writes standard output.\n"
    "\n";
constexpr std::string_view kExportOutro =
    "\n"
    "Every output is written, or none: a failure leaves the files as they were.\n"
    "Exit status: 0 on success, 1 on failure, 2 on a usage error.\n";

struct ExportArguments {
  std::string font;
  std::string flf;
  std::string tdf;
  std::optional<int> spacing;
  std::optional<int> spaceWidth;
  std::optional<std::string> name;
  std::optional<int> fontNumber;
  std::vector<std::string> fontDirs;
  bool force = false;
  bool strict = false;
  bool approximate = false;
  int flfCount = 0;  // how often --flf and --tdf are given
  int tdfCount = 0;
};

// Why text cannot be a TheDraw-style font's name; empty when it can.
std::string NameProblem(const std::string& text) {
  // Bytes of 0x80 and above fail whether char is signed or not: they are either negative or not
  // below 0x7F.
  const bool printable = std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
  // The empty name needs its own test, because all_of is true for an empty range.
  if (!text.empty() && text.size() <= kTdfNameBytes && printable) return {};
  return "option '--name' takes 1 to 12 printable ASCII characters, not '" + text + "'";
}

// The command's options, in the order its help lists them.
std::vector<Option<ExportArguments>> ExportOptionsList() {
  using A = ExportArguments;
  return {
      {"--flf", "--flf FILE",
       "write a FIGlet font: full width, the glyphs as UTF-8 with the\n"
       "letter gap after each, colours not kept. figlet counts\n"
       "bytes, so give it a wide -w\n"
       "(figlet -d DIR -f NAME -w 1000 TEXT)",
       OptionTakes::kText, 0, 0, [](A& parsed, const TakenValue& value, OptionReader&) {
         parsed.flf = value.text;
         ++parsed.flfCount;
       },
       "--flf OUT.flf"},
      {"--tdf", "--tdf FILE", "write a TheDraw-style colour font, attributes kept", OptionTakes::kText, 0, 0, [](A& parsed, const TakenValue& value, OptionReader&) {
         parsed.tdf = value.text;
         ++parsed.tdfCount;
       },
       "--tdf OUT.tdf"},
      NumberOption("--spacing", "--spacing N", 0, kMostTdfSpacing, &A::spacing,
                   "the letter spacing written (0-100; default: the font's own,\n"
                   "1 for a font file, as render draws it)"),
      NumberOption("--space", "--space N", 0, kMostTdfSpacing, &A::spaceWidth,
                   "the FIGlet font's space is N columns wide (0-100; default:\n"
                   "the font's own, for a font file as wide as its narrowest\n"
                   "glyph)"),
      {"--name", "--name TEXT",
       "the TheDraw-style font's name: 1 to 12 printable ASCII\n"
       "characters (default: a TheDraw-style font's own name, else\n"
       "FONT's base name, cut to 12)",
       OptionTakes::kText, 0, 0, [](A& parsed, const TakenValue& value, OptionReader&) { parsed.name = value.text; }},
      FontOption(&A::fontNumber, "read the Nth font of a TheDraw-style font file (default 1)"),
      FontDirOption(&A::fontDirs, "look for FONT in DIR first"),
      FlagOption("--strict", &A::strict, "refuse a font with a character code page 437 cannot show"),
      FlagOption("--approximate", &A::approximate, "show such a cell by its look-alike where there is one"),
      FlagOption("--force", &A::force, "replace an output file that exists (never FONT itself)"),
      HelpOption<A>("show this help and exit"),
  };
}

const OptionTable<ExportArguments>& ExportOptions() {
  static const OptionTable<ExportArguments> table{17, ExportOptionsList(), {"export", "FONT", true}};
  return table;
}

// Reads the arguments into parsed; empty on success, otherwise the usage problem.
std::string ReadArguments(OptionReader& reader, ExportArguments& parsed) {
  const std::vector<std::string> operands = ReadOptions(reader, ExportOptions(), parsed);
  const int flfCount = parsed.flfCount;
  const int tdfCount = parsed.tdfCount;
  if (reader.Failed() || reader.HelpAsked()) return {};
  if (flfCount > 1 || tdfCount > 1) return std::string("option '") + (flfCount > 1 ? "--flf" : "--tdf") + "' is given twice";
  if ((flfCount == 1 && parsed.flf.empty()) || (tdfCount == 1 && parsed.tdf.empty()))
    return std::string("option '") + (flfCount == 1 && parsed.flf.empty() ? "--flf" : "--tdf") + "' needs a file name";
  if (operands.empty()) return "export needs the font file to read (FONT.LCF)";
  if (operands.size() > 1) return "export reads one font file, not '" + operands[1] + "' as well";
  if (operands.front().empty()) return EmptyFileName("font");
  if (flfCount + tdfCount == 0) return "export needs an output: --flf OUT.flf, --tdf OUT.tdf or both";
  if (parsed.flf == parsed.tdf) return "--flf and --tdf name the same file '" + parsed.flf + "'";
  if (tdfCount == 0 && parsed.name) return "option '--name' belongs to --tdf, which is not given";
  if (flfCount == 0 && parsed.spaceWidth) return "option '--space' belongs to --flf, which is not given";
  if (parsed.name)
    if (std::string problem = NameProblem(*parsed.name); !problem.empty()) return problem;
  parsed.font = operands.front();
  return {};
}

// The rows a TheDraw-style editor's glyphs have at most.
constexpr int kTdfCommonRows = 12;

// One encoded font waiting to be written, with its path or '-' for standard output.
struct Output {
  std::string path;
  std::vector<uint8_t> bytes;
};

// Why nothing may be written to the outputs; empty when all may be. Fails with the output at fault.
std::string OutputsProblem(const ExportArguments& parsed, std::string& at) {
  const std::vector<std::string> outputs = {parsed.flf, parsed.tdf};
  for (const std::string& path : outputs) {
    if (path.empty()) continue;
    // Set before the checks, so that whichever one fails, the caller reports it against this path.
    at = path;
    // The font itself is ruled out without regard to --force, which only the next check is given.
    if (std::string problem = SameFileProblem(parsed.font, path); !problem.empty()) return problem;
    if (std::string problem = OutputProblem(path, parsed.force); !problem.empty()) return problem;
  }
  // The message below names the --flf file as the other one, so the --tdf path is the one to
  // blame.
  at = parsed.tdf;
  // ReadArguments compared only the spelling, so "a.out" and "./a.out" got past it; here the files
  // themselves are compared. '-' is a stream and has no file to compare.
  if (!parsed.flf.empty() && !parsed.tdf.empty() && parsed.flf != std::string(kStandardStream) &&
      parsed.tdf != std::string(kStandardStream) && SameHostFile(parsed.flf, parsed.tdf))
    return "is the same file as the --flf output '" + parsed.flf + "'";
  return {};
}

// What export writes of the font read: a font file's glyphs as read (cut as render cuts them); of a
// font of another format the characters import keeps (at most 14 x 16, with the blank margins the
// font gives them, so that with its own spacing and space they draw what render draws of the
// font), with import's words on what it left.
FontImport TakenForExport(const ReadFont& font, bool strict) {
  if (font.format == FontFormat::kLcf) return {ImportedFont{font.glyphs, {}}, {}, {}, {}};
  return ImportForeignFont(font, strict);
}

// How render draws the font, for the FIGlet font written: the spacing and space it uses, a FIGlet
// font's own space glyph and direction, and, where render draws a FIGlet font by its own layout (no
// spacing or space asked for), that layout, with the hardblanks of the glyphs written.
FlfDrawing FlfDrawingOf(const ReadFont& font, const GlyphFont& written, const ExportArguments& parsed, int spacing) {
  FlfDrawing drawing;
  drawing.letterSpacing = spacing;
  drawing.spaceWidth = parsed.spaceWidth ? parsed.spaceWidth : font.glyphs.spaceWidth;
  drawing.rightToLeft = font.glyphs.rightToLeft;
  const bool figlet = font.format == FontFormat::kFiglet || font.format == FontFormat::kToilet;
  if (!figlet || parsed.spaceWidth) return drawing;
  const Glyph* space = font.glyphs.Find(U' ');
  if (space != nullptr && space->width <= kImageColumns && space->height <= kImageRows) drawing.space = space;
  if (!font.glyphs.figletLayout || parsed.spacing) return drawing;
  drawing.layout = font.glyphs.figletLayout;
  // The hardblanks by place: a glyph written cut to 14 x 16 keeps those within it.
  for (const auto& [character, cells] : font.glyphs.hardblanks) {
    const Glyph* whole = font.glyphs.Find(character);
    const Glyph* kept = character == U' ' ? drawing.space : written.Find(character);
    if (whole == nullptr || kept == nullptr || whole->width == 0) continue;
    std::vector<uint32_t>& places = drawing.hardblanks[character];
    for (const uint32_t at : cells) {
      const auto row = static_cast<int>(at / static_cast<uint32_t>(whole->width));
      const auto column = static_cast<int>(at % static_cast<uint32_t>(whole->width));
      if (row < kept->height && column < kept->width) places.push_back(static_cast<uint32_t>(row * kept->width + column));
    }
  }
  return drawing;
}

// An output's bytes, or why it cannot be made.
struct EncodedFont {
  std::vector<uint8_t> bytes;
  std::string problem;
};

// The FIGlet font of the glyphs, drawn as render draws the font read.
EncodedFont FlfBytes(const ExportArguments& parsed, const ReadFont& font, const GlyphFont& glyphs, int spacing) {
  std::string text;
  const std::string_view source = parsed.font == kStandardStream ? "standard input" : FileNameOf(parsed.font);
  if (std::string problem = EncodeFlfFont(glyphs, source, text, FlfDrawingOf(font, glyphs, parsed, spacing));
      !problem.empty())
    return {{}, problem};
  return {std::vector<uint8_t>(text.begin(), text.end()), {}};
}

// Says on standard error what the TheDraw-style font could not keep as it was.
void WarnOfTdfChanges(const ToolContext& tool, const std::string& path, const TdfEncoding& tdf, const GlyphFont& glyphs) {
  if (!tdf.markersChanged.empty()) {
    std::string cells;
    for (const TdfEncoding::ChangedCells& changed : tdf.markersChanged)
      cells += (cells.empty() ? "" : ", ") + CharacterLabel(changed.character) + " " + std::to_string(changed.cells);
    tool.Warn(path,
              "a '&' cell in colour 0x00 or 0x0D reads back as TheDraw's '&' marker in this format, so "
              "those in 0x00 are written as blanks in 0x00 and those in 0x0D in 0x05: " +
                  cells);
  }
  for (char32_t character : tdf.notesChanged)
    tool.Warn(path, "character " + CharacterLabel(character) +
                        ": code 13 (a note) ends a row in this format, so its cells of that code are "
                        "written as code 14 (a double note)");
  if (glyphs.height > kTdfCommonRows)
    tool.Warn(path, "the glyphs are " + std::to_string(glyphs.height) +
                        " rows high; TheDraw-style editors may "
                        "show no more than " +
                        std::to_string(kTdfCommonRows));
}

// The TheDraw-style colour font of the glyphs, with a warning for each change it needed.
std::vector<uint8_t> TdfBytes(const ToolContext& tool, const ExportArguments& parsed, const ReadFont& font,
                              const GlyphFont& glyphs, int spacing) {
  // Standard input has no name to give the font: it gets the name of a nameless file.
  // A TheDraw-style font keeps its own name; any other font is named after its file.
  const std::string ownName = font.format == FontFormat::kTheDraw ? font.glyphs.name : "";
  const std::string fileName = TdfFontName(parsed.font == kStandardStream ? "" : parsed.font);
  TdfEncoding tdf = EncodeTdfFont(glyphs, parsed.name.value_or(ownName.empty() ? fileName : ownName), spacing);
  WarnOfTdfChanges(tool, parsed.tdf, tdf, glyphs);
  return std::move(tdf.bytes);
}

// Writes the outputs: the files as a set first; standard output only once they are in place.
int WriteOutputs(ToolContext& tool, const std::vector<Output>& outputs, bool force) {
  std::vector<HostFileBytes> files;
  const Output* printed = nullptr;
  for (const Output& output : outputs) {
    if (output.path == kStandardStream) printed = &output;
    else
      files.push_back({output.path, output.bytes});
  }
  std::size_t failed = 0;
  const HostProblem problem = WriteHostFilesWhole(files, force ? ExistingFile::kReplace : ExistingFile::kRefuse, failed);
  if (!problem.empty()) return tool.Fail(files[failed].path, problem);
  if (printed != nullptr)
    tool.out.write(reinterpret_cast<const char*>(printed->bytes.data()), static_cast<std::streamsize>(printed->bytes.size()));
  return kExitSuccess;
}

}  // namespace

std::string_view ExportUsage() {
  static const std::string usage = UsageText(kExportIntro, ExportOptions(), kExportOutro);
  return usage;
}

int RunExportCommand(ToolContext& tool, OptionReader& arguments) {
  ExportArguments parsed;
  arguments.Refuse(ReadArguments(arguments, parsed));
  if (!arguments.Complete()) return kExitUsage;
  // From here on the font is the file found; the outputs are checked against it.
  FontToRead located = LocateFontToRead(parsed.font, parsed.fontDirs, tool);
  if (!located.problem.empty()) return tool.Fail(parsed.font, located.problem);
  parsed.font = std::move(located.path);
  ReadFont font;
  if (std::string problem = ReadAnyFont(tool, parsed.font, {.number = parsed.fontNumber, .approximate = parsed.approximate}, font);
      !problem.empty())
    return tool.Fail(parsed.font, problem);
  const FontImport taken = TakenForExport(font, parsed.strict);
  if (!taken.refusal.empty()) return tool.Fail(parsed.font, taken.refusal);
  const GlyphFont& glyphs = taken.kept.font;
  if (!glyphs.AnyVisible()) return tool.Fail(parsed.font, "no stored character has a visible cell: there is nothing to export");
  std::string at;
  if (std::string problem = OutputsProblem(parsed, at); !problem.empty()) return tool.Fail(at, problem);
  // What import says of drawing the font file it makes does not concern the export, which keeps it.
  for (const std::string& note : taken.notes)
    if (std::find(taken.renderNotes.begin(), taken.renderNotes.end(), note) == taken.renderNotes.end())
      tool.Warn(parsed.font, note);

  // The letter spacing render draws the font with, unless one is given.
  const int spacing = parsed.spacing.value_or(font.glyphs.letterSpacing.value_or(1));
  std::vector<Output> outputs;
  if (!parsed.flf.empty()) {
    EncodedFont flf = FlfBytes(parsed, font, glyphs, spacing);
    if (!flf.problem.empty()) return tool.Fail(parsed.flf, flf.problem);
    outputs.push_back({parsed.flf, std::move(flf.bytes)});
  }
  if (!parsed.tdf.empty()) outputs.push_back({parsed.tdf, TdfBytes(tool, parsed, font, glyphs, spacing)});
  return WriteOutputs(tool, outputs, parsed.force);
}

}  // namespace tessalum
