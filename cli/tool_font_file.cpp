// Reading and writing whole font files for the command-line tools.
#include "cli/tool_font_file.h"

#include <algorithm>
#include <vector>

#include "font/lcf_format.h"
#include "platform/host/host_files.h"

namespace tessalum {

// Moves whole font files between paths or the standard streams and a FontStore. On the way in,
// ReadToolInput fetches the bytes, DecodeToolFont checks their length and decodes them, and
// ReadAcceptedFont also turns away a rejected header and prints the reason. On the way out,
// SameFileProblem and OutputProblem tell a command beforehand why it may not write, and
// WriteToolFont encodes and writes. Apart from ReadAcceptedFont, the functions print no message:
// they return the problem, empty for none.
std::string ReadToolInput(const ToolContext& tool, const std::string& path, std::vector<uint8_t>& bytes) {
  if (path != kStandardStream) return ReadHostFile(path, kToolInputLimit, bytes);
  bytes.clear();
  if (tool.in == nullptr) return "no standard input";
  char chunk[65536];
  // A last, partly filled chunk makes read fail, yet its bytes count. Of 70,000 bytes the first
  // pass takes 65,536, the second fails with 4,464 in gcount, and the third finds none and ends
  // the loop.
  while (tool.in->read(chunk, sizeof chunk) || tool.in->gcount() > 0) {
    const auto n = static_cast<std::size_t>(tool.in->gcount());
    // Tested before the chunk is added, so bytes never grows past the limit.
    if (bytes.size() + n > kToolInputLimit) {
      bytes.clear();
      return "standard input holds more than " + std::to_string(kToolInputLimit) + " bytes";
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  // Reaching the end of the input also leaves the stream in a failed state, so only bad() tells a
  // real read error from it.
  if (tool.in->bad()) return "standard input cannot be read";
  return {};
}

std::string SameFileProblem(const std::string& input, const std::string& output) {
  if (input == kStandardStream || output == kStandardStream || !SameHostFile(input, output)) return {};
  return "is the file being read (an output never replaces its input, --force or not)";
}

std::string ReadToolFont(const ToolContext& tool, const std::string& path, ToolFont& font) {
  std::vector<uint8_t> bytes;
  if (std::string problem = ReadToolInput(tool, path, bytes); !problem.empty()) return problem;
  return DecodeToolFont(bytes, font);
}

std::string DecodeToolFont(std::span<const uint8_t> bytes, ToolFont& font) {
  font.fileBytes = bytes.size();
  if (bytes.size() < kLcfFileBytes)
    return "not a font file: " + std::to_string(bytes.size()) + " bytes, a font file has " +
           std::to_string(kLcfFileBytes);
  font.headerRejected = HeaderRejected(bytes, ProgramLcfHeader());
  font.header = DecodeLcfHeader(bytes);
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
  if (path == kStandardStream) return {};
  const HostOutput output = InspectHostOutput(path);
  if (!output.problem.empty()) return output.problem;
  if (output.exists && !replace) return "the file exists (--force replaces it)";
  return {};
}

std::string WriteToolFont(const ToolContext& tool, const std::string& path, const FontStore& store, bool replace) {
  const LcfBytes bytes = EncodeFontFile(ProgramLcfHeader(), store);
  if (path == kStandardStream) {
    tool.out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return {};
  }
  return WriteHostFileWhole(path, bytes, replace ? ExistingFile::kReplace : ExistingFile::kRefuse);
}

}  // namespace tessalum
