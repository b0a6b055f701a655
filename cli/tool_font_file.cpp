// Reading and writing whole font files for the command-line tools.
#include "cli/tool_font_file.h"

#include <algorithm>
#include <vector>

#include "cli/standard_input.h"
#include "font/lcf_format.h"
#include "platform/host/host_files.h"

namespace tessalum {

// Moves whole inputs and fonts between the tools and either host files or the standard streams,
// which the name "-" selects. Each function answers with a problem text, empty when there is none.
// SameFileProblem and OutputProblem only look and write nothing, so a command can refuse an output
// before WriteToolFont encodes the store and writes it.
std::string ReadToolInput(const ToolContext& tool, const std::string& path, std::vector<uint8_t>& bytes) {
  if (path != kStandardStream) return ReadHostFile(path, kToolInputLimit, bytes);
  bytes.clear();
  if (tool.in == nullptr) return "no standard input";
  const InputEnd end = ReadPieces(*tool.in, 65536, [&bytes](std::string_view piece) {
    // Tested before the insert, so bytes never grows past the limit; an input of exactly
    // kToolInputLimit bytes is accepted.
    if (bytes.size() + piece.size() > kToolInputLimit) return false;
    bytes.insert(bytes.end(), piece.begin(), piece.end());
    return true;
  });
  if (end == InputEnd::kStopped) {
    bytes.clear();
    return "standard input holds more than " + std::to_string(kToolInputLimit) + " bytes";
  }
  if (end == InputEnd::kUnreadable) return std::string(kUnreadableInput);
  return {};
}

std::string SameFileProblem(const std::string& input, const std::string& output) {
  // The "-" tests come first, so SameHostFile is asked only about real paths.
  if (input == kStandardStream || output == kStandardStream || !SameHostFile(input, output)) return {};
  return "is the file being read (an output never replaces its input, --force or not)";
}

std::string OutputProblem(const std::string& path, bool replace) {
  if (path == kStandardStream) return {};
  const HostOutput output = InspectHostOutput(path);
  // Comes before the replace test, so --force does not override such a problem.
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
  // The replace rule goes along with the write because the file may have appeared since
  // OutputProblem looked.
  return WriteHostFileWhole(path, bytes, replace ? ExistingFile::kReplace : ExistingFile::kRefuse);
}

}  // namespace tessalum
