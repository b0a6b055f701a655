// The 'import' command: a font file made from a FIGlet, TOIlet or TheDraw-style font. The input's
// format is told by its contents, never by its name. What cannot come along is left out with a word
// (formats/font_import.h). The output is written whole or not at all, and an existing one only with
// --force.
#include "cli/import_command.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/font_reader.h"
#include "cli/font_search.h"
#include "cli/option_table.h"
#include "cli/tool_font_file.h"
#include "formats/font_import.h"
#include "platform/host/host_files.h"

namespace tessalum {

namespace {

constexpr std::string_view kImportIntro =
    "\n"
    "Makes a font file of the characters A-Z, a-z, 0-9 and .,;:!#$%&*-+=[]\\ of a\n"
    "FIGlet or TOIlet font (zipped or not) or of a font of a TheDraw-style font\n"
    "file (colour or block; the format is told by the file's contents). Each glyph\n"
    "goes to the top left of its 14 x 16 image; FIGlet glyphs get light grey on\n"
    "black. Import keeps what fits and says what it left, a line for each kind: a\n"
    "character with a cell code page 437 cannot show, visible cells cut off at\n"
    "14 x 16, characters with no place among the 78; and it names the font's own\n"
    "letter spacing and space with the render options that draw them so.\n"
    "IN is a file, or else a font's name looked for as render looks for FONT (in\n"
    "the -d folders first); OUT.LCF is the file named, never looked for.\n"
    "'-' as IN reads standard input, as OUT.LCF writes standard output.\n"
    "\n";
constexpr std::string_view kImportOutro =
    "\n"
    "Exit status: 0 on success, 1 on failure, 2 on a usage error.\n";

struct ImportArguments {
  std::string input;
  std::string output;
  std::optional<int> fontNumber;
  std::vector<std::string> fontDirs;
  bool force = false;
  bool strict = false;
  bool approximate = false;
};

// The command's options, in the order its help lists them.
std::vector<Option<ImportArguments>> ImportOptionsList() {
  using A = ImportArguments;
  return {
      FontOption(&A::fontNumber, "take the Nth font of a TheDraw-style font file (default 1)"),
      FontDirOption(&A::fontDirs, "look for IN in DIR first"),
      FlagOption("--strict", &A::strict, "refuse a font with a character code page 437 cannot show"),
      FlagOption("--approximate", &A::approximate,
                 "show such a cell by its look-alike where there is one\n"
                 "(rounded corners as square ones, heavy lines as light ones,\n"
                 "'man tessalum' lists them)"),
      FlagOption("--force", &A::force, "replace OUT.LCF if it exists (never IN itself)"),
      HelpOption<A>("show this help and exit"),
  };
}

const OptionTable<ImportArguments>& ImportOptions() {
  static const OptionTable<ImportArguments> table{17, ImportOptionsList(), {"import", "IN.flf|IN.tlf|IN.tdf OUT.LCF"}};
  return table;
}

// Reads the arguments into parsed; empty on success, otherwise the usage problem.
std::string ReadArguments(OptionReader& reader, ImportArguments& parsed) {
  const std::vector<std::string> operands = ReadOptions(reader, ImportOptions(), parsed);
  if (reader.Failed() || reader.HelpAsked()) return {};
  if (operands.empty()) return "import needs the font to read (IN.flf or IN.tdf) and the font file to write (OUT.LCF)";
  if (operands.size() == 1) return "import needs the font file to write (OUT.LCF) after '" + operands[0] + "'";
  if (operands.size() > 2) return "import reads one font into one font file, not '" + operands[2] + "' as well";
  if (operands[0].empty()) return EmptyFileName("input");
  if (operands[1].empty()) return EmptyFileName("output");
  parsed.input = operands[0];
  parsed.output = operands[1];
  return {};
}

constexpr std::string_view kNotForeign = "not a FIGlet font (\"flf2a\") or a TheDraw-style font (\"TheDraw FONTS file\")";

// Reads the font to import by the format its contents show; empty on success, otherwise the problem.
std::string ReadForeignFont(const ToolContext& tool, const ImportArguments& parsed, ReadFont& font) {
  const FontChoice choice{.number = parsed.fontNumber, .approximate = parsed.approximate, .keepRejectedHeader = true};
  const std::string problem = ReadAnyFont(tool, parsed.input, choice, font);
  if (font.format == FontFormat::kLcf && font.fileBytes > 0 && (problem.empty() || font.refusal == FontRefusal::kNoFormat))
    return std::string(kNotForeign);
  if (font.refusal == FontRefusal::kEmpty) return "the file is empty, not a FIGlet or TheDraw-style font";
  return problem;
}

}  // namespace

std::string_view ImportUsage() {
  static const std::string usage = UsageText(kImportIntro, ImportOptions(), kImportOutro);
  return usage;
}

int RunImportCommand(ToolContext& tool, OptionReader& arguments) {
  ImportArguments parsed;
  arguments.Refuse(ReadArguments(arguments, parsed));
  if (!arguments.Complete()) return kExitUsage;
  // From here on the input is the file found, and the output (never looked for) is checked against it.
  FontToRead located = LocateFontToRead(parsed.input, parsed.fontDirs, tool);
  if (!located.problem.empty()) return tool.Fail(parsed.input, located.problem);
  parsed.input = std::move(located.path);
  if (std::string problem = SameFileProblem(parsed.input, parsed.output); !problem.empty())
    return tool.Fail(parsed.output, problem);
  if (std::string problem = OutputProblem(parsed.output, parsed.force); !problem.empty())
    return tool.Fail(parsed.output, problem);
  ReadFont font;
  if (std::string problem = ReadForeignFont(tool, parsed, font); !problem.empty()) return tool.Fail(parsed.input, problem);
  const FontImport imported = ImportForeignFont(font, parsed.strict);
  if (!imported.refusal.empty()) return tool.Fail(parsed.input, imported.refusal);
  for (const std::string& note : imported.notes) tool.Warn(parsed.input, note);
  if (std::string problem = WriteToolFont(tool, parsed.output, StoreOfGlyphs(imported.kept.font), parsed.force);
      !problem.empty())
    return tool.Fail(parsed.output, problem);
  return kExitSuccess;
}

}  // namespace tessalum
