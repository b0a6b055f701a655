// The 'export' command: a font file's glyphs as a FIGlet font and/or a TheDraw-style colour font.
// Every problem with the arguments, the font or an output is found before any output is written;
// the outputs are then written as a set: all of them whole, or none.
#include "cli/export_command.h"

#include <string_view>
#include <vector>

#include "cli/flf_font.h"
#include "cli/glyph_font.h"
#include "cli/tdf_font.h"
#include "cli/tool_font_file.h"
#include "platform/host/host_files.h"

namespace tessalum {

extern const std::string_view kExportUsage =
    "Usage: tessalum export FONT.LCF [--flf OUT.flf] [--tdf OUT.tdf] [--force]\n"
    "\n"
    "Writes the font's glyphs, each cut to the columns it uses and all to the rows the font uses,\n"
    "as a FIGlet font, a TheDraw-style colour font, or both. Characters the font lacks are left out.\n"
    "\n"
    "  --flf FILE   write a FIGlet font: full width, the glyphs as UTF-8, colours not kept, the space\n"
    "               as wide as the narrowest glyph. figlet counts bytes, so give it a wide -w\n"
    "               (figlet -d DIR -f NAME -w 1000 TEXT)\n"
    "  --tdf FILE   write a TheDraw-style colour font, attributes kept\n"
    "  --force      replace an output file that exists\n"
    "  -h, --help   show this help and exit\n"
    "\n"
    "Exit status: 0 on success, 1 on failure, 2 on a usage error.\n";

namespace {

struct ExportArguments {
  std::string font;
  std::string flf;
  std::string tdf;
  bool force = false;
};

// Reads the arguments into parsed; empty on success, otherwise the usage problem.
std::string ReadArguments(OptionReader& reader, ExportArguments& parsed) {
  std::vector<std::string> operands;
  int flfCount = 0;
  int tdfCount = 0;
  std::string value;
  while (reader.Next()) {
    if (reader.Flag("--force")) {
      parsed.force = true;
    } else if (reader.Value("--flf", value)) {
      parsed.flf = value;
      ++flfCount;
    } else if (reader.Value("--tdf", value)) {
      parsed.tdf = value;
      ++tdfCount;
    } else if (reader.Operand(value)) {
      operands.push_back(value);
    } else {
      reader.Unknown();
    }
  }
  if (reader.Failed() || reader.HelpAsked()) return {};
  if (flfCount > 1 || tdfCount > 1) return std::string("option '") + (flfCount > 1 ? "--flf" : "--tdf") + "' is given twice";
  if ((flfCount == 1 && parsed.flf.empty()) || (tdfCount == 1 && parsed.tdf.empty()))
    return std::string("option '") + (flfCount == 1 && parsed.flf.empty() ? "--flf" : "--tdf") + "' needs a file name";
  if (operands.empty()) return "export needs the font file to read (FONT.LCF)";
  if (operands.size() > 1) return "export reads one font file, not '" + operands[1] + "' as well";
  if (flfCount + tdfCount == 0) return "export needs an output: --flf OUT.flf, --tdf OUT.tdf or both";
  if (parsed.flf == parsed.tdf) return "--flf and --tdf name the same file '" + parsed.flf + "'";
  parsed.font = operands.front();
  return {};
}

// The file name without its folders, as the FIGlet font's comments name it.
std::string_view BaseName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The rows a TheDraw-style editor's glyphs have at most.
constexpr int kTdfCommonRows = 12;

struct Output {
  std::string path;
  std::vector<uint8_t> bytes;
};

}  // namespace

int RunExportCommand(ToolContext& tool, OptionReader& arguments) {
  ExportArguments parsed;
  arguments.Refuse(ReadArguments(arguments, parsed));
  if (!arguments.Complete()) return kExitUsage;
  ToolFont font;
  if (!ReadAcceptedFont(tool, parsed.font, font)) return kExitFailure;
  const GlyphFont glyphs = CutLcfFont(font.store);
  if (!glyphs.AnyVisible()) return tool.Fail(parsed.font, "no stored character has a visible cell: there is nothing to export");

  for (const std::string& path : {parsed.flf, parsed.tdf})
    if (!path.empty())
      if (std::string problem = OutputProblem(path, parsed.force); !problem.empty()) return tool.Fail(path, problem);

  std::vector<Output> outputs;
  if (!parsed.flf.empty()) {
    std::string text;
    if (std::string problem = EncodeFlfFont(glyphs, BaseName(parsed.font), text); !problem.empty())
      return tool.Fail(parsed.flf, problem);
    outputs.push_back({parsed.flf, std::vector<uint8_t>(text.begin(), text.end())});
  }
  if (!parsed.tdf.empty()) {
    TdfEncoding tdf = EncodeTdfFont(glyphs, TdfFontName(parsed.font));
    for (char32_t character : tdf.notesChanged)
      tool.Warn(parsed.tdf, "character " + CharacterLabel(character) +
                                ": code 13 (a note) ends a row in this format, so its cells of that code are "
                                "written as code 14 (a double note)");
    if (glyphs.height > kTdfCommonRows)
      tool.Warn(parsed.tdf, "the glyphs are " + std::to_string(glyphs.height) + " rows high; TheDraw-style editors may "
                            "show no more than " + std::to_string(kTdfCommonRows));
    outputs.push_back({parsed.tdf, std::move(tdf.bytes)});
  }
  std::vector<HostFileBytes> files;
  for (const Output& output : outputs) files.push_back({output.path, output.bytes});
  std::size_t failed = 0;
  const HostProblem problem =
      WriteHostFilesWhole(files, parsed.force ? ExistingFile::kReplace : ExistingFile::kRefuse, failed);
  if (!problem.empty()) return tool.Fail(files[failed].path, problem);
  return kExitSuccess;
}

}  // namespace tessalum
