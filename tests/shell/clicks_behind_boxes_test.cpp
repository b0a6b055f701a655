// Clicks made while a window that ignores the mouse is up (a notice, a Y/N question, the font list,
// the help viewer, a field entry) do nothing once it has closed: [ New ] blanks no drawing, [Quit]
// ends nothing and the "Character" label turns no page. A drag in the main loop still paints every
// cell it crosses.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>

#include "console/keyboard.h"
#include "shell/main_event_loop.h"
#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;

constexpr int kPaintedRow = 6, kPaintedColumn = 7;
constexpr uint8_t kStartCode = 201;

// Press and release on [ New ], [Quit] and the "Character" label, straight into the driver.
void ClickTheThree(Pc& pc) {
  for (auto [row, column] : {std::pair{16, 60}, {21, 71}, {15, 40}}) {
    const auto x = static_cast<int16_t>((column - 1) * 8), y = static_cast<int16_t>((row - 1) * 8);
    pc.mouse.Report({x, y, 1});
    pc.mouse.Report({x, y, 0});
  }
}

struct BoxCase {
  const char* name;
  // Opens the box; clicks while it is up (at a poll, or at its pause through clickDuringPause);
  // then closes it.
  std::function<void(AppRig&)> openClickAndClose;
  bool clickDuringPause = false;
};

void PrintTo(const BoxCase& box, std::ostream* out) { *out << box.name; }

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

const BoxCase kBoxes[] = {
    {"Notice",
     [](AppRig& app) { app.Click(21, 40); },  // [Save File] with no stored character
     true},
    {"YesNoQuestion",
     [](AppRig& app) {
       for (int round = 0; round < 2; ++round) {
         app.Click(16, 39);  // [ Save ]
         app.Click(15, 49);  // A: stored, then asked whether to replace it
       }
       app.Script().Call(ClickTheThree).Idle(2);
       app.Type("n");
     }},
    {"FontList",
     [](AppRig& app) {
       Write(app.driveC.Path() / "ONE.LCF", "x");
       app.Click(21, 52);  // [Load File]
       app.Script().Call(ClickTheThree).Idle(2);
       app.Type("\x1b");
     }},
    {"HelpViewer",
     [](AppRig& app) {
       Write(app.driveC.Path() / "HELP.TXT", "Help\r\n");
       app.program.file.helpFilePath = "C:\\HELP.TXT";
       app.TypeExtended(scan::kF1);
       app.Script().Call(ClickTheThree).Idle(2);
       app.Type("\x1b");
     }},
    {"FieldEntry",
     [](AppRig& app) {
       app.Click(19, 40);  // "File name"
       app.Script().Call(ClickTheThree).Idle(2);
       app.Type("\r");
     }},
};

class ClicksBehindBoxes : public testing::TestWithParam<BoxCase> {};

TEST_P(ClicksBehindBoxes, DoNothingAfterTheBoxCloses) {
  const BoxCase& box = GetParam();
  AppRig app;
  app.Start();
  app.Click(kPaintedRow, kPaintedColumn);
  if (box.clickDuringPause) {
    app.Script().Call([&app](Pc&) {
      app.rig.host.onSleep = [&app](Pc& pc, uint64_t) {
        ClickTheThree(pc);
        app.rig.host.onSleep = nullptr;
      };
    });
  }
  box.openClickAndClose(app);
  app.Type("a");  // the loop still runs afterwards: marker A moves down
  app.RunLoop();

  EXPECT_EQ(app.Char(kPaintedRow, kPaintedColumn), kStartCode) << "[ New ] blanked the drawing";
  EXPECT_EQ(app.program.markers.a, 7) << "[Quit] ended the loop";
  EXPECT_EQ(app.program.tables.characterPage, 1) << "the label turned the page";
  EXPECT_EQ(app.Text(15, 49, 3), "ABC");
}

INSTANTIATE_TEST_SUITE_P(Boxes, ClicksBehindBoxes, testing::ValuesIn(kBoxes),
                         [](const testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

TEST(ClicksInTheMainLoop, AFastDragPaintsEveryCellItCrosses) {
  AppRig app;
  app.Start();
  // The whole drag reaches the driver in one burst, as from a terminal read.
  app.Script().Call([](Pc& pc) {
    for (int column = 6; column <= 21; ++column) pc.mouse.Report({static_cast<int16_t>((column - 1) * 8), 72, 1});
    pc.mouse.Report({160, 72, 0});
  });
  app.Script().Idle(40);
  app.RunLoop();
  for (int column = 6; column <= 21; ++column) EXPECT_EQ(app.Char(10, column), kStartCode) << column;
}

TEST(ClicksInTheMainLoop, AClickAfterABoxHasClosedActs) {
  AppRig app;
  app.Start();
  app.Click(kPaintedRow, kPaintedColumn);
  app.Click(19, 40);  // "File name", closed at once
  app.Type("\r");
  app.Click(16, 60);  // [ New ]
  app.RunLoop();
  EXPECT_EQ(app.Char(kPaintedRow, kPaintedColumn), ' ');
}

}  // namespace
}  // namespace tessalum
