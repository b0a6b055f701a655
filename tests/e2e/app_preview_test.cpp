// The preview and the mirror keys in a terminal: a corner painted and saved as A, mirrored with h
// to the other side of the grid as the other corner; F2 shows A as the grid now has it, Esc gives the
// editor screen back exactly, every cell's text and colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/app_session.h"
#include "tests/e2e/screen_copy.h"

namespace tessalum::e2e {
namespace {

TEST(AppPreview, MirrorThenPreviewTheGridAsItsCharacterAndCloseIt) {
  AppSession app;
  ASSERT_TRUE(app.StartEditing());
  PtyTerminal& t = app.Terminal();
  app.Click(6, 7);  // the start code, ╔
  ASSERT_TRUE(t.WaitFor([&] { return t.CellText(6, 7) == "╔"; }, 20s));
  app.Click(16, 40);  // [ Save ]
  ASSERT_TRUE(t.WaitForText("Choose Character to ", 20s));
  app.Click(15, 49);                                                            // A
  ASSERT_TRUE(t.WaitFor([&] { return app.PcForeground(15, 49) == 14; }, 20s));  // A stored: yellow

  t.Send("h");
  ASSERT_TRUE(t.WaitFor([&] { return t.CellText(6, 20) == "╗"; }, 20s));
  EXPECT_EQ(t.CellText(6, 7), " ");
  app.PointerAside();
  const ScreenCopy before = Copy(app);

  t.Send("\x1BOQ");  // F2
  ASSERT_TRUE(t.WaitForText(" Preview ", 20s));
  ASSERT_TRUE(t.WaitFor([&] { return t.CellText(5, 3) == "╗"; }, 20s)) << "A as the grid has it now";
  EXPECT_EQ(t.CellText(3, 9), "A");

  t.Send("\x1B");
  ASSERT_TRUE(t.WaitFor([&] { return Copy(app) == before; }, 20s));
  QuitDiscardingChanges(app);
}

}  // namespace
}  // namespace tessalum::e2e
