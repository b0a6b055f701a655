// The help text TESSHELP.TXT at the top of the source tree, as the help viewer needs it: every line
// ends with carriage return and line feed, fits the window's 68 columns, holds no TAB and only
// printable ASCII (the viewer shows bytes as code page 437 glyphs); and every notice the program can
// show is explained in it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/notice.h"

namespace tessalum {
namespace {

constexpr std::size_t kHelpWidth = 68;

std::string HelpText() {
  std::ifstream file(std::string(TESSALUM_SOURCE_DIR) + "/TESSHELP.TXT", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The lines without their CR LF; a line end of any other kind is reported as a fault.
std::vector<std::string> Lines(const std::string& text, std::vector<std::string>& faults) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      lines.push_back(line);
      line.clear();
      ++i;
    } else if (c == '\r' || c == '\n') {
      faults.push_back("line " + std::to_string(lines.size() + 1) + ": a lone " +
                       (c == '\r' ? "CR" : "LF"));
    } else {
      line += c;
    }
  }
  if (!line.empty()) faults.push_back("the last line has no CR LF");
  return lines;
}

TEST(HelpTextTest, HasCrLfLinesThatFitTheWindowWithoutTabs) {
  const std::string text = HelpText();
  ASSERT_FALSE(text.empty()) << "TESSHELP.TXT is missing at " << TESSALUM_SOURCE_DIR;
  std::vector<std::string> faults;
  const std::vector<std::string> lines = Lines(text, faults);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    const std::string where = "line " + std::to_string(n + 1);
    if (line.size() > kHelpWidth) faults.push_back(where + " has " + std::to_string(line.size()) + " columns");
    for (char c : line) {
      if (c == '\t') faults.push_back(where + " holds a TAB");
      else if (c < 32 || c > 126)
        faults.push_back(where + " holds byte " + std::to_string(static_cast<unsigned char>(c)));
    }
  }
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// The first line of a notice without its padding; the drive notice up to its drive letter.
std::string Core(std::string_view line) {
  const std::size_t drive = line.find("Drive ");
  if (drive != std::string_view::npos) line = line.substr(0, drive + 5);
  const std::size_t first = line.find_first_not_of(' ');
  const std::size_t last = line.find_last_not_of(' ');
  return std::string(line.substr(first, last - first + 1));
}

TEST(HelpTextTest, ExplainsEveryNotice) {
  const std::string text = HelpText();
  for (std::size_t code = 1; code <= kNotices.size(); ++code) {
    const std::string core = Core(kNotices[code - 1].first);
    EXPECT_NE(text.find(core), std::string::npos) << "notice " << code << " \"" << core << "\"";
  }
}

}  // namespace
}  // namespace tessalum
