// render against the peers themselves: the same text through `figlet -f FONT` and `tessalum render
// -f FONT`, byte for byte, for Debian's FIGlet fonts and a sample of other FIGlet fonts
// (figlet_fonts/: full width, fitting, universal and controlled smushing by every rule, old
// layouts alone, right to left), in figlet's layout, justification, width and paragraph modes;
// and Debian's TOIlet fonts against toilet. A peer that is not installed skips its cases.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace tessalum::test {
namespace {

bool FileThere(const std::string& path) { return std::ifstream(path).good(); }

bool Installed(const std::string& program) { return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0; }

std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// What the peer prints for args, standard error included.
std::string PeerOutput(const std::vector<std::string>& args) {
  std::string command;
  for (const std::string& arg : args) command += Quoted(arg) + " ";
  std::FILE* pipe = ::popen((command + "2>&1").c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  std::string output;
  char chunk[4096];
  std::size_t n = 0;
  while (pipe != nullptr && (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) output.append(chunk, n);
  if (pipe != nullptr) ::pclose(pipe);
  return output;
}

std::string RenderOutput(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  ToolContext tool(out, err, false);
  std::vector<std::string> all = {"render"};
  all.insert(all.end(), args.begin(), args.end());
  RunCommandLine(tool, all);
  return out.str() + err.str();
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Brackets, slashes, underscores and pairs for the smushing rules; several lines, a blank one,
// and spaces opening one, for the wrapping, the paragraphs and the justification.
const std::string kText = "Hello, World! (The) quick [brown] fox\njumps over {the} lazy <dog> 0123456789\n\n  /\\/\\ |_| ~ end";

const std::vector<std::string> kFigletModes = {"", "-W", "-k", "-S", "-o", "-c -w 60", "-r", "-p", "-w 30", "-l -w 200"};

void ExpectSameAsFiglet(const std::string& font) {
  for (const std::string& mode : kFigletModes) {
    SCOPED_TRACE("mode [" + mode + "]");
    std::vector<std::string> args = Words(mode);
    args.insert(args.begin(), {"-f", font});
    args.push_back(kText);
    std::vector<std::string> figlet = {"figlet"};
    figlet.insert(figlet.end(), args.begin(), args.end());
    EXPECT_EQ(RenderOutput(args), PeerOutput(figlet));
  }
}

class DebianFigletFontTest : public ::testing::TestWithParam<std::string> {};

TEST_P(DebianFigletFontTest, DrawsAsFigletDoes) {
  const std::string path = "/usr/share/figlet/" + GetParam() + ".flf";
  if (!Installed("figlet") || !FileThere(path)) GTEST_SKIP() << "figlet's fonts are not installed";
  ExpectSameAsFiglet(path);
}

INSTANTIATE_TEST_SUITE_P(Fonts, DebianFigletFontTest,
                         ::testing::Values("banner", "big", "block", "bubble", "digital", "ivrit", "lean", "mini", "mnemonic",
                                           "script", "shadow", "slant", "small", "smscript", "smshadow", "smslant",
                                           "standard", "term"));

class SampleFigletFontTest : public ::testing::TestWithParam<std::string> {};

TEST_P(SampleFigletFontTest, DrawsAsFigletDoes) {
  if (!Installed("figlet")) GTEST_SKIP() << "figlet is not installed";
  ExpectSameAsFiglet(TESSALUM_SOURCE_DIR "/tests/cli/figlet_fonts/" + GetParam() + ".flf");
}

// Two Point: fitting by its old layout alone; Calvin S, Benjamin: fitting; Serifcap: rule 1 alone;
// 4Max: rule 5 alone; ASCII New Roman: every rule, fitting by default; Stforek, Henry 3D,
// 3D-ASCII: every rule, smushing; Babyface Lame: rule 1; Efti Font: rules 2-6 in the old layout;
// Alligator2: 32 alone, read by figlet as universal smushing; Jerusalem, Mshebrew210: right to
// left; Double: a full layout of -2.
INSTANTIATE_TEST_SUITE_P(Fonts, SampleFigletFontTest,
                         ::testing::Values("two_point", "calvin_s", "benjamin", "serifcap", "4max", "ascii_new_roman",
                                           "stforek", "henry_3d", "3d-ascii", "babyface_lame", "efti_font",
                                           "alligator2", "jerusalem", "mshebrew210", "double"));

class ToiletFontTest : public ::testing::TestWithParam<std::string> {};

// toilet breaks a line before any glyph that would reach past the width and pads every line to
// the widest; its forced smushing (-S, -o) is its own and is not compared.
TEST_P(ToiletFontTest, DrawsAsToiletDoes) {
  if (!Installed("toilet") || !FileThere("/usr/share/figlet/" + GetParam() + ".tlf"))
    GTEST_SKIP() << "toilet and its fonts are not installed";
  for (const char* mode : {"", "-w 33", "-w 120", "-k", "-W"}) {
    SCOPED_TRACE("mode [" + std::string(mode) + "]");
    std::vector<std::string> args = Words(mode);
    args.insert(args.begin(), {"-f", GetParam()});
    args.push_back("Hello, World! The quick brown fox");
    std::vector<std::string> toilet = {"toilet", "-d", "/usr/share/figlet"};
    toilet.insert(toilet.end(), args.begin(), args.end());
    EXPECT_EQ(RenderOutput(args), PeerOutput(toilet));
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, ToiletFontTest,
                         ::testing::Values("pagga", "letter", "emboss2", "mono9", "ascii12", "smascii12", "bigascii9"));

}  // namespace
}  // namespace tessalum::test
