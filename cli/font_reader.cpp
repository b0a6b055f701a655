// Reading any font the commands take.
#include "cli/font_reader.h"

#include <cstdint>
#include <vector>

namespace tessalum {

// Clears font first, so nothing of an earlier read survives. A failed read returns its problem
// with refusal kOther and never reaches DecodeAnyFont.
std::string ReadAnyFont(const ToolContext& tool, const std::string& path, FontChoice choice, ReadFont& font) {
  font = ReadFont{};
  std::vector<uint8_t> bytes;
  if (std::string problem = ReadToolInput(tool, path, bytes); !problem.empty()) {
    font.refusal = FontRefusal::kOther;
    return problem;
  }
  return DecodeAnyFont(bytes, choice, font);
}

}  // namespace tessalum
