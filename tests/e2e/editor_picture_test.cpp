// The README's picture of the editor, docs/editor-screen.png, is the one the editor_picture tool
// draws now: the program's own start screen with the sample font loaded, through the picture path
// of render --png. A change to what the editor shows fails here until the picture is drawn again
// (build/test/editor_picture fonts/DOUBLE.LCF docs/editor-screen.png).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/e2e/short_named_folder.h"
#include "tests/e2e/support/pty_terminal.h"

namespace tessalum::e2e {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(EditorPicture, TheReadmePictureIsWhatTheEditorShows) {
  const ShortNamedFolder folder;
  const std::filesystem::path drawn = folder.Path() / "editor.png";
  const std::string command = "'" + TestTool("editor_picture") + "' '" TESSALUM_SOURCE_DIR "/fonts/DOUBLE.LCF' '" +
                              drawn.string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  const std::string picture = ReadFile(drawn);
  ASSERT_TRUE(picture.starts_with("\x89PNG"));
  EXPECT_TRUE(picture == ReadFile(TESSALUM_SOURCE_DIR "/docs/editor-screen.png"))
      << "docs/editor-screen.png is not what the editor shows now";
}

}  // namespace
}  // namespace tessalum::e2e
