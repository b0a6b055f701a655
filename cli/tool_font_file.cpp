// Reading and writing whole font files for the command-line tools.
#include "cli/tool_font_file.h"

#include <algorithm>
#include <vector>

#include "font/lcf_format.h"
#include "platform/host/host_files.h"

namespace tessalum {

std::string ReadToolFont(const ToolContext& tool, const std::string& path, ToolFont& font) {
  std::vector<uint8_t> bytes;
  if (HostProblem problem = ReadHostFile(path, kToolInputLimit, bytes); !problem.empty()) return problem;
  font.fileBytes = bytes.size();
  if (bytes.size() < kLcfFileBytes)
    return "not a font file: " + std::to_string(bytes.size()) + " bytes, a font file has " +
           std::to_string(kLcfFileBytes);
  font.headerRejected = HeaderRejected(bytes, tool.tables.lcfHeader);
  font.version = static_cast<uint16_t>(bytes[8] | (bytes[9] << 8));
  std::copy_n(bytes.begin(), font.header.size(), font.header.begin());
  DecodeFontFile(bytes, font.store);
  return {};
}

bool ReadAcceptedFont(const ToolContext& tool, const std::string& path, ToolFont& font) {
  if (std::string problem = ReadToolFont(tool, path, font); !problem.empty()) {
    tool.Fail(path, problem);
    return false;
  }
  if (font.headerRejected) {
    tool.Fail(path, "not a font file: its header is not a font file's (the editor refuses it)");
    return false;
  }
  return true;
}

std::string OutputProblem(const std::string& path, bool replace) {
  const HostOutput output = InspectHostOutput(path);
  if (!output.problem.empty()) return output.problem;
  if (output.exists && !replace) return "the file exists (--force replaces it)";
  return {};
}

std::string WriteToolFont(const ToolContext& tool, const std::string& path, const FontStore& store, bool replace) {
  const LcfBytes bytes = EncodeFontFile(tool.tables.lcfHeader, store);
  return WriteHostFileWhole(path, bytes, replace ? ExistingFile::kReplace : ExistingFile::kRefuse);
}

}  // namespace tessalum
