// The real program in a terminal: a click on [ New ], [Quit] and the "Character" label made while a
// box is up (a notice, a Y/N question, the font list, the help viewer, a field entry) does nothing
// once the box has closed: the drawing stays, the program runs on, the strip keeps its page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "tests/e2e/app_session.h"
#include "tests/e2e/font_session.h"

namespace tessalum::e2e {
namespace {

using font_session::CellsFrom;

constexpr char32_t kDoubleTopLeft = U'\u2554';  // the start code, painted at (6, 7)

struct BoxCase {
  const char* name;
  std::function<bool(AppSession&)> open;   // true once the box is up
  std::function<bool(AppSession&)> close;  // true once it has gone
};

void PrintTo(const BoxCase& box, std::ostream* out) { *out << box.name; }

bool Shows(const PtyTerminal& t, const std::string& text) {
  for (int row = 1; row <= t.Rows(); ++row) {
    if (t.ScreenText(row).find(text) != std::string::npos) return true;
  }
  return false;
}

bool FileNameLabelShown(PtyTerminal& t) {
  return t.WaitFor([&] { return CellsFrom(t, 19, 37, 11) == "File name :"; }, 10s);
}

const BoxCase kBoxes[] = {
    {"Notice",
     [](AppSession& app) {
       app.Click(21, 40);  // [Save File] with no stored character
       return app.Terminal().WaitForText("NO Saved Characters");
     },
     [](AppSession& app) { return FileNameLabelShown(app.Terminal()); }},
    {"YesNoQuestion",
     [](AppSession& app) {
       PtyTerminal& t = app.Terminal();
       for (int round = 0; round < 2; ++round) {
         app.Click(16, 39);  // [ Save ]
         if (!t.WaitForText("Choose Character to Save")) return false;
         app.Click(15, 49);  // A: stored, then asked whether to replace it
         if (round == 0 && !t.WaitFor([&] { return CellsFrom(t, 16, 37, 8) == "[ Save ]"; }, 10s)) return false;
       }
       return t.WaitForText("<Y or N>");
     },
     [](AppSession& app) {
       app.Terminal().Send("n");
       return app.Terminal().WaitFor([&] { return CellsFrom(app.Terminal(), 16, 37, 8) == "[ Save ]"; }, 10s);
     }},
    {"FontList",
     [](AppSession& app) {
       std::ofstream(app.Folder() / "ONE.LCF") << "x";
       app.Click(21, 52);  // [Load File]
       return app.Terminal().WaitForText(" LCF FILES ");
     },
     [](AppSession& app) {
       app.Terminal().Send("\x1B");
       return app.Terminal().WaitFor([&] { return !Shows(app.Terminal(), " LCF FILES "); }, 10s);
     }},
    {"HelpViewer",
     [](AppSession& app) {
       std::ofstream(app.Folder() / "TESSHELP.TXT") << "Help line 1\r\n";
       app.Terminal().Send("\x1BOP");  // F1
       return app.Terminal().WaitForText("[F3=Search]");
     },
     [](AppSession& app) {
       app.Terminal().Send("\x1B");
       return app.Terminal().WaitFor([&] { return !Shows(app.Terminal(), "[F3=Search]"); }, 10s);
     }},
    {"FieldEntry",
     [](AppSession& app) {
       app.Click(19, 40);  // "File name"
       return app.Terminal().WaitFor([&] { return app.PcBackground(19, 49) == 7; });
     },
     [](AppSession& app) {
       app.Terminal().Send("\r");
       return app.Terminal().WaitFor([&] { return app.PcBackground(19, 49) != 7; });
     }},
};

class ClicksBehindBoxes : public testing::TestWithParam<BoxCase> {};

TEST_P(ClicksBehindBoxes, DoNothingAfterTheBoxCloses) {
  const BoxCase& box = GetParam();
  AppSession app;
  ASSERT_TRUE(app.StartEditing());
  PtyTerminal& t = app.Terminal();
  app.Click(6, 7);
  ASSERT_TRUE(t.WaitFor([&] { return t.CellChar(6, 7) == kDoubleTopLeft; }));

  ASSERT_TRUE(box.open(app)) << t.ScreenText(19);
  app.Click(16, 60);  // [ New ]
  app.Click(21, 71);  // [Quit]
  app.Click(15, 40);  // "Character"
  t.Settle();
  ASSERT_TRUE(box.close(app)) << t.ScreenText(19);
  app.PointerAside();
  t.Settle(500ms);

  EXPECT_FALSE(t.Exited()) << "[Quit] ended the program";
  EXPECT_FALSE(Shows(t, "<Y or N>")) << "[ New ] or [Quit] asked about unsaved work";
  EXPECT_EQ(t.CellChar(6, 7), kDoubleTopLeft) << "[ New ] blanked the drawing";
  EXPECT_EQ(CellsFrom(t, 15, 49, 3), "ABC") << "the label turned the page";
  // The program still answers: a click on [Quit] now ends it (after its question about unsaved
  // work, when there is a stored character).
  app.Click(21, 71);
  ASSERT_TRUE(t.WaitFor([&] { return t.Exited() || Shows(t, "<Y or N>"); }, 10s));
  if (!t.Exited()) t.Send("y");
  EXPECT_EQ(t.WaitExit(10s), 0);
}

INSTANTIATE_TEST_SUITE_P(Boxes, ClicksBehindBoxes, testing::ValuesIn(kBoxes),
                         [](const testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tessalum::e2e
