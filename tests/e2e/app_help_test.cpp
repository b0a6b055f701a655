// The help viewer in a terminal: F1 opens the help file of the start-up folder, Page Down and End
// move through it, F3 finds a word (wrapping round from the last page), and Esc gives the editor
// screen back exactly as it was, every cell's text and colours. An open viewer costs no processor
// time while it waits; the right button held through the viewer opens it again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/app_session.h"
#include "tests/e2e/screen_copy.h"

namespace tessalum::e2e {
namespace {

void WriteHelpFile(const std::filesystem::path& folder) {
  std::ofstream file(folder / "TESSHELP.TXT", std::ios::binary);
  for (int k = 1; k <= 200; ++k) {
    if (k == 120)
      file << "Line 120 names Tessalum once\r\n";
    else
      file << "Help line " << k << "\r\n";
  }
}

// Whether the help window's text row shows text from its first column (column 7) on.
bool RowStarts(PtyTerminal& t, int row, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (t.CellText(row, 7 + static_cast<int>(i)) != std::string(1, text[i])) return false;
  }
  return true;
}

bool Shows(const PtyTerminal& t, const std::string& text) {
  for (int row = 1; row <= t.Rows(); ++row)
    if (t.ScreenText(row).find(text) != std::string::npos) return true;
  return false;
}

// The right button held while the viewer closes opens it again at once, a fresh viewer from the
// first line; once the button is let go, Esc closes the viewer for good.
TEST(AppHelp, TheRightButtonHeldThroughTheViewerOpensItAgain) {
  AppSession app;
  WriteHelpFile(app.Folder());
  ASSERT_TRUE(app.StartEditing());
  PtyTerminal& t = app.Terminal();
  app.MousePress(12, 12, 2);
  ASSERT_TRUE(t.WaitFor([&] { return RowStarts(t, 5, "Help line 1 "); }));
  t.Send("\x1B[6~");  // Page Down
  ASSERT_TRUE(t.WaitFor([&] { return RowStarts(t, 5, "Help line 16 "); }));
  t.Send("\x1B");  // Esc, the button still down
  EXPECT_TRUE(t.WaitFor([&] { return RowStarts(t, 5, "Help line 1 "); }, 5s)) << "not opened again";
  app.MouseRelease(12, 12, 2);
  t.Send("\x1B");
  ASSERT_TRUE(t.WaitFor([&] { return !Shows(t, "[F3=Search]"); }));
  t.Settle(500ms);
  EXPECT_FALSE(Shows(t, "[F3=Search]")) << "opened again after the button was let go";
}

TEST(AppHelp, BrowseSearchAndCloseGiveTheEditorScreenBack) {
  AppSession app;
  WriteHelpFile(app.Folder());
  ASSERT_TRUE(app.StartEditing());
  PtyTerminal& t = app.Terminal();
  app.PointerAside();
  const ScreenCopy before = Copy(app);

  t.Send("\x1BOP");  // F1
  ASSERT_TRUE(t.WaitForText("[F3=Search]"));
  ASSERT_TRUE(t.WaitFor([&] { return RowStarts(t, 5, "Help line 1 "); }));
  EXPECT_NE(t.ScreenText(4).find("TESSHELP.TXT"), std::string::npos);
  EXPECT_EQ(app.PcForeground(5, 7), 0);
  EXPECT_EQ(app.PcBackground(5, 7), 7);

  t.Send("\x1B[6~");  // Page Down
  ASSERT_TRUE(t.WaitFor([&] { return RowStarts(t, 5, "Help line 16 "); }));
  EXPECT_TRUE(RowStarts(t, 19, "Help line 30 "));

  t.Send("\x1B[F");  // End
  ASSERT_TRUE(t.WaitFor([&] { return RowStarts(t, 19, "Help line 200"); }));
  EXPECT_TRUE(RowStarts(t, 5, "Help line 186"));

  t.Send("\x1BOR");  // F3
  ASSERT_TRUE(t.WaitForText("Enter Search Text:"));
  t.Send("tessalum\r");
  ASSERT_TRUE(t.WaitFor([&] { return RowStarts(t, 6, "Line 120 names Tessalum once"); }));
  EXPECT_TRUE(RowStarts(t, 5, "Help line 119"));
  EXPECT_EQ(t.ScreenText(8).find("Enter Search Text:"), std::string::npos) << "the prompt is gone";

  t.Send("\x1B");  // Esc
  ASSERT_TRUE(t.WaitFor([&] { return t.ScreenText(4).find("[F3=Search]") == std::string::npos; }));
  app.PointerAside();
  EXPECT_TRUE(Copy(app) == before);
}

// Processor time the process has used, from /proc.
double CpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The fields after the command name, which is in parentheses and may hold spaces.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  unsigned long long ticks = 0;
  for (int k = 3; k <= 15 && fields >> field; ++k) {
    if (k >= 14) ticks += std::stoull(field);  // user and system time
  }
  return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A viewer that waits for a key sleeps: after a mouse motion (which any-motion tracking reports)
// and the right button that opens it, two seconds cost under 2% of a core.
TEST(AppHelp, TheOpenViewerSleepsWhileItWaitsForAKey) {
  AppSession app;
  WriteHelpFile(app.Folder());
  ASSERT_TRUE(app.StartEditing());
  PtyTerminal& t = app.Terminal();
  app.MouseMove(10, 30);
  app.MousePress(10, 30, 2);
  app.MouseRelease(10, 30, 2);
  ASSERT_TRUE(t.WaitForText("[F3=Search]"));
  t.Settle();
  const double before = CpuSeconds(t.Pid());
  std::this_thread::sleep_for(2s);
  EXPECT_LT(CpuSeconds(t.Pid()) - before, 0.04);
  t.Send("\x1B");
  ASSERT_TRUE(t.WaitFor([&] { return t.ScreenText(4).find("TESSHELP.TXT") == std::string::npos; }));
}

TEST(AppHelp, MissingHelpFileWaitsForTheSpaceBar) {
  AppSession app;
  ASSERT_TRUE(app.StartEditing());
  PtyTerminal& t = app.Terminal();
  app.PointerAside();
  const ScreenCopy before = Copy(app);
  t.Send("\x1BOP");
  ASSERT_TRUE(t.WaitForText("Help file not found."));
  EXPECT_TRUE(t.WaitForText("Press the Space Bar to Continue"));
  t.Send("x");
  t.Settle();
  EXPECT_NE(t.ScreenText(11).find("Help file not found."), std::string::npos);
  t.Send(" ");
  ASSERT_TRUE(t.WaitFor([&] { return t.ScreenText(11).find("Help file") == std::string::npos; }));
  app.PointerAside();
  EXPECT_TRUE(Copy(app) == before);
}

}  // namespace
}  // namespace tessalum::e2e
