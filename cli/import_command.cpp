// The 'import' command: a font file made from a FIGlet or TheDraw-style font. The input's format
// is told by its first bytes, never by its name. The output is written whole or not at all, and an
// existing one only with --force.
#include "cli/import_command.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "cli/flf_font.h"
#include "cli/imported_font.h"
#include "cli/tdf_font.h"
#include "cli/tool_font_file.h"
#include "platform/host/host_files.h"

namespace tessalum {

extern const std::string_view kImportUsage =
    "Usage: tessalum import IN.flf|IN.tdf OUT.LCF [--force]\n"
    "\n"
    "Makes a font file of the characters A-Z, a-z, 0-9 and .,;:!#$%&*-+=[]\\ of a\n"
    "FIGlet font or of the first font of a TheDraw-style font file (colour or\n"
    "block; the format is told by the file's contents). Each glyph goes to the top\n"
    "left of its 14 x 16 image; a larger one is cut to that, with a warning. FIGlet\n"
    "glyphs get light grey on black; every glyph must be one of code page 437.\n"
    "'-' as IN reads standard input, as OUT.LCF writes standard output.\n"
    "\n"
    "  --force      replace OUT.LCF if it exists (never IN itself)\n"
    "  -h, --help   show this help and exit\n"
    "\n"
    "Exit status: 0 on success, 1 on failure, 2 on a usage error.\n";

namespace {

struct ImportArguments {
  std::string input;
  std::string output;
  bool force = false;
};

// Reads the arguments into parsed; empty on success, otherwise the usage problem.
std::string ReadArguments(OptionReader& reader, ImportArguments& parsed) {
  std::vector<std::string> operands;
  std::string operand;
  while (reader.Next()) {
    if (reader.Flag("--force")) parsed.force = true;
    else if (reader.Operand(operand)) operands.push_back(operand);
    else reader.Unknown();
  }
  if (reader.Failed() || reader.HelpAsked()) return {};
  if (operands.empty()) return "import needs the font to read (IN.flf or IN.tdf) and the font file to write (OUT.LCF)";
  if (operands.size() == 1) return "import needs the font file to write (OUT.LCF) after '" + operands[0] + "'";
  if (operands.size() > 2) return "import reads one font into one font file, not '" + operands[2] + "' as well";
  parsed.input = operands[0];
  parsed.output = operands[1];
  return {};
}

bool StartsWith(std::span<const uint8_t> bytes, std::string_view prefix) {
  return bytes.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), bytes.begin(), [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

// Decodes bytes by the format their first bytes show; empty on success, otherwise the problem.
std::string DecodeForeignFont(std::span<const uint8_t> bytes, ImportedFont& font) {
  if (StartsWith(bytes, kFlfSignature)) return DecodeFlfFont(bytes, font);
  if (HasTdfSignature(bytes)) return DecodeTdfFont(bytes, font);
  if (StartsWith(bytes, "PK\x03\x04")) return "a zipped FIGlet font is not supported: unzip it first";
  if (bytes.empty()) return "the file is empty, not a FIGlet or TheDraw-style font";
  return "not a FIGlet font (\"flf2a\") or a TheDraw-style font (\"TheDraw FONTS file\")";
}

}  // namespace

int RunImportCommand(ToolContext& tool, OptionReader& arguments) {
  ImportArguments parsed;
  arguments.Refuse(ReadArguments(arguments, parsed));
  if (!arguments.Complete()) return kExitUsage;
  if (std::string problem = SameFileProblem(parsed.input, parsed.output); !problem.empty())
    return tool.Fail(parsed.output, problem);
  if (std::string problem = OutputProblem(parsed.output, parsed.force); !problem.empty())
    return tool.Fail(parsed.output, problem);
  std::vector<uint8_t> bytes;
  if (std::string problem = ReadToolInput(tool, parsed.input, bytes); !problem.empty())
    return tool.Fail(parsed.input, problem);
  ImportedFont font;
  if (std::string problem = DecodeForeignFont(bytes, font); !problem.empty()) return tool.Fail(parsed.input, problem);
  if (!font.font.AnyVisible())
    return tool.Fail(parsed.input, "it holds none of the 78 characters of a font (A-Z, a-z, 0-9 and .,;:!#$%&*-+=[]\\)");
  for (const char character : kCharacterSet) {
    const auto cut = font.cutFrom.find(static_cast<char32_t>(character));
    if (cut == font.cutFrom.end()) continue;
    const GlyphSize& size = cut->second;
    tool.Warn(parsed.input, "character " + CharacterLabel(cut->first) + " is " + std::to_string(size.rows) + " rows by " +
                                std::to_string(size.columns) + " columns; cut to " + std::to_string(kImageRows) + " by " +
                                std::to_string(kImageColumns));
  }
  if (std::string problem = WriteToolFont(tool, parsed.output, StoreOfGlyphs(font.font), parsed.force); !problem.empty())
    return tool.Fail(parsed.output, problem);
  return kExitSuccess;
}

}  // namespace tessalum
