// The pictures of the real binary as the ANSI art scene's own converter sees them: Debian's ansilove
// reads the ANSI art file that --ans writes (with its SAUCE record's width and letter spacing) and
// draws the same pixels as --png does, for render's text in 8- and 9-pixel cells and for a font's
// sheet.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/e2e/short_named_folder.h"
#include "tests/e2e/support/pty_terminal.h"
#include "tests/support/decoded_png.h"

namespace tessalum::e2e {
namespace {

const std::string kDouble = TESSALUM_SOURCE_DIR "/fonts/DOUBLE.LCF";

int RunShell(const std::string& command) {
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

test::DecodedPng Decoded(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return test::DecodePng(std::string(std::istreambuf_iterator<char>(in), {}));
}

// Draws the .ans through ansilove and compares its pixels with the binary's own PNG. A picture
// narrower than 80 columns is drawn 80 wide by ansilove (the SAUCE width is at least 80): the
// picture's own columns hold the same pixels, the rest is black.
void ExpectAnsiloveDrawsTheSame(const ShortNamedFolder& folder, const std::string& bits) {
  const std::filesystem::path ans = folder.Path() / "out.ans", png = folder.Path() / "out.png";
  const std::filesystem::path theirs = folder.Path() / "ansilove.png";
  ASSERT_EQ(RunShell("ansilove -q -S -b " + bits + " '" + ans.string() + "' -o '" + theirs.string() + "'"), 0)
      << "ansilove (Debian's package) must be installed";
  const test::DecodedPng ours = Decoded(png), seen = Decoded(theirs);
  ASSERT_EQ(ours.problem, "");
  ASSERT_EQ(seen.problem, "");
  EXPECT_GT(ours.width, 0);
  EXPECT_EQ(seen.width, std::max(ours.width, 80 * std::stoi(bits)));
  ASSERT_EQ(ours.height, seen.height);
  int differing = 0;
  for (int y = 0; y < seen.height; ++y)
    for (int x = 0; x < seen.width; ++x)
      if (seen.At(x, y) != (x < ours.width ? ours.At(x, y) : test::Rgb8{})) ++differing;
  EXPECT_EQ(differing, 0) << "the pixels differ";
}

TEST(PictureCommands, AnsiloveDrawsRendersAnsiArtAsItsPng) {
  for (const char* cellWidth : {"8", "9"}) {
    ShortNamedFolder folder;
    const std::string command = "'" + TessalumBinary() + "' render --cell-width " + cellWidth + " --ans '" +
                                (folder.Path() / "out.ans").string() + "' --png '" + (folder.Path() / "out.png").string() +
                                "' '" + kDouble + "' 'Hello, Tessalum' 'Wide: [0123456789] + Box = Double!'";
    ASSERT_EQ(RunShell(command), 0) << command;
    ExpectAnsiloveDrawsTheSame(folder, cellWidth);
  }
}

// Rows of a picture narrower than 80 columns each end with CR LF: ansilove draws them one below the
// other, not run together on one line.
TEST(PictureCommands, AnsiloveDrawsANarrowPictureRowByRow) {
  ShortNamedFolder folder;
  const std::string command = "'" + TessalumBinary() + "' render --ans '" + (folder.Path() / "out.ans").string() +
                              "' --png '" + (folder.Path() / "out.png").string() + "' '" + kDouble + "' Hi";
  ASSERT_EQ(RunShell(command), 0) << command;
  ExpectAnsiloveDrawsTheSame(folder, "8");
}

TEST(PictureCommands, AnsiloveDrawsTheSheetsAnsiArtAsItsPng) {
  ShortNamedFolder folder;
  const std::string command = "'" + TessalumBinary() + "' sheet --ans '" + (folder.Path() / "out.ans").string() +
                              "' '" + kDouble + "' '" + (folder.Path() / "out.png").string() + "'";
  ASSERT_EQ(RunShell(command), 0) << command;
  ExpectAnsiloveDrawsTheSame(folder, "8");
}

}  // namespace
}  // namespace tessalum::e2e
