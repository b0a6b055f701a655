// The program installed with cmake --install into a prefix of a temporary folder, and that prefix
// then moved: started from another folder, it finds its sample fonts by name for render and sheet,
// says where its data is, and the editor's help viewer shows the installed help text when the
// start-up folder has none.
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

struct CommandRun {
  int status = -1;
  std::string out;
};

// A command line through the shell in folder, its standard output kept (standard error with it).
CommandRun RunIn(const std::filesystem::path& folder, const std::string& command) {
  const std::filesystem::path out = folder / "out.txt";
  const std::string line = "cd '" + folder.string() + "' && " + command + " >'" + out.string() + "' 2>&1";
  const int status = std::system(line.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out)};
}

class InstalledProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path first = scratch.Path() / "first";
    const CommandRun install = RunIn(scratch.Path(), std::string("'") + TESSALUM_CMAKE_COMMAND + "' --install '" +
                                                         TESSALUM_BUILD_DIR + "' --prefix '" + first.string() + "'");
    ASSERT_EQ(install.status, 0) << install.out;
    std::filesystem::rename(first, prefix);
  }

  std::string Program() const { return (prefix / "bin" / "tessalum").string(); }

  ShortNamedFolder scratch;
  const std::filesystem::path prefix = scratch.Path() / "moved";
  const std::filesystem::path elsewhere = scratch.Folder("ELSEWHRE");
};

TEST_F(InstalledProgram, FindsItsFontsAndSaysWhereTheyAre) {
  const CommandRun version = RunIn(elsewhere, "'" + Program() + "' --version");
  EXPECT_EQ(version.status, 0);
  EXPECT_NE(version.out.find("\nData folder: " + (prefix / "share/tessalum").string() + "\n"), std::string::npos)
      << version.out;

  const CommandRun render = RunIn(elsewhere, "'" + Program() + "' render DOUBLE Hi");
  EXPECT_EQ(render.status, 0) << render.out;
  const CommandRun byPath = RunIn(elsewhere, "'" + Program() + "' render '" + TESSALUM_SOURCE_DIR "/fonts/DOUBLE.LCF' Hi");
  EXPECT_EQ(render.out, byPath.out);

  const CommandRun sheet = RunIn(elsewhere, "'" + Program() + "' sheet DOUBLE double.png");
  EXPECT_EQ(sheet.status, 0) << sheet.out;
  EXPECT_TRUE(ReadFile(elsewhere / "double.png").starts_with("\x89PNG"));
}

TEST_F(InstalledProgram, TheEditorShowsTheInstalledHelpText) {
  PtyOptions options;
  options.workingDirectory = elsewhere.string();
  PtyTerminal t(Program(), {}, options);
  ASSERT_TRUE(t.WaitForText("Press the Space Bar to Continue", 10s));
  t.Send(" ");
  ASSERT_TRUE(t.WaitForText("Bytes free", 20s));
  t.Send("\x1BOP");  // F1
  ASSERT_TRUE(t.WaitForText("[F3=Search]"));
  EXPECT_TRUE(t.WaitForText("TESSALUM  -  a LARGE font editor")) << t.ScreenText(5);
  EXPECT_NE(t.ScreenText(4).find("TESSHELP.TXT"), std::string::npos) << t.ScreenText(4);
  t.Send("\x1B");
  t.Send("\033x");
  EXPECT_EQ(t.WaitExit(), 0);
}

}  // namespace
}  // namespace tessalum::e2e
