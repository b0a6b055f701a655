// Mouse services: detection with and without a driver, the nesting of hide and show, pointer units
// per cell, and the hot-zone poll (highest record first, unsigned comparisons, negative ids, outputs
// kept while no button is down).
#include "console/mouse.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/support/rig.h"

namespace tessalum {
namespace {

struct PollResult {
  int16_t row = -7;
  int16_t column = -7;
  int16_t button = -7;
  int16_t zone = -7;
  bool operator==(const PollResult&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PollResult& r) {
  return out << "row " << r.row << " column " << r.column << " button " << r.button << " zone " << r.zone;
}

PollResult Poll(test::Rig& rig, const WindowRect* zones, int16_t count, PollResult start = {}) {
  PollMouseZones(rig.console, zones, count, start.row, start.column, start.button, start.zone);
  return start;
}

TEST(DetectMouse, WithoutADriverNothingChanges) {
  test::Rig rig(AdapterProfile::VgaColour(), false);
  EXPECT_FALSE(DetectMouse(rig.console));
  EXPECT_EQ(rig.console.mouse.present, 0);
  const std::array<WindowRect, 1> zones = {{{1, 1, 25, 80, 1}}};
  rig.host.Mouse(80, 80, 1);
  EXPECT_EQ(Poll(rig, zones.data(), 1), PollResult{});
  ShowMouse(rig.console);
  EXPECT_FALSE(rig.pc.mouse.PointerVisible());
}

TEST(DetectMouse, DriverResetPutsThePointerAtTheCentre) {
  test::Rig rig;
  EXPECT_TRUE(DetectMouse(rig.console));
  EXPECT_EQ(rig.console.mouse.present, 0xFF);
  const PollResult r = Poll(rig, nullptr, 0);
  EXPECT_EQ(r.row, 13);
  EXPECT_EQ(r.column, 41);
  EXPECT_EQ(r.button, -7);  // no button down: button and zone keep their values
  EXPECT_EQ(r.zone, -7);
}

TEST(DetectMouse, PollsDoNothingBeforeDetection) {
  test::Rig rig;
  rig.host.Mouse(8, 8, 1);
  EXPECT_EQ(Poll(rig, nullptr, 0), PollResult{});
  HideMouse(rig.console);
  EXPECT_EQ(rig.pc.mouse.Visibility(), -1);
}

TEST(ShowMouse, HideAndShowNest) {
  test::Rig rig;
  DetectMouse(rig.console);
  EXPECT_FALSE(rig.pc.mouse.PointerVisible());
  ShowMouse(rig.console);
  EXPECT_TRUE(rig.pc.mouse.PointerVisible());
  HideMouse(rig.console);
  HideMouse(rig.console);
  ShowMouse(rig.console);
  EXPECT_FALSE(rig.pc.mouse.PointerVisible());
  ShowMouse(rig.console);
  EXPECT_TRUE(rig.pc.mouse.PointerVisible());
  ShowMouse(rig.console);  // a show too many does not make the next hide void
  HideMouse(rig.console);
  EXPECT_FALSE(rig.pc.mouse.PointerVisible());
}

TEST(MouseCellSize, UnitsPerCell) {
  struct Case {
    const char* name;
    AdapterProfile adapter;
    uint8_t columns;
    uint8_t rowsMinusOne;
    uint16_t dosVersion;
    uint8_t width;
    uint8_t height;
  };
  const Case cases[] = {
      {"VGA 80x25", AdapterProfile::VgaColour(), 80, 24, 5, 8, 8},
      {"40 columns", AdapterProfile::VgaColour(), 40, 24, 5, 16, 8},
      {"VGA 50 rows, DOS 10", AdapterProfile::VgaColour(), 80, 49, 10, 8, 7},
      {"VGA 43 rows, DOS 10", AdapterProfile::VgaColour(), 80, 42, 10, 8, 8},
      {"VGA 50 rows, DOS 5", AdapterProfile::VgaColour(), 80, 49, 5, 8, 8},
      {"monochrome 50 rows, DOS 10", AdapterProfile::Monochrome(), 80, 49, 10, 8, 8},
      {"CGA 50 rows, DOS 10", AdapterProfile::Cga(), 80, 49, 10, 8, 8},
      {"EGA colour 50 rows, DOS 10", AdapterProfile::EgaColour(), 80, 49, 10, 8, 7},
  };
  for (const Case& c : cases) {
    test::Rig rig(c.adapter);
    rig.pc.memory.PokeWord(bda::kColumns, c.columns);
    rig.pc.memory.Poke(bda::kRows, c.rowsMinusOne);
    rig.pc.dos.SetVersion(c.dosVersion);
    MouseCellSize(rig.console);
    EXPECT_EQ(rig.console.mouse.cellWidth, c.width) << c.name;
    EXPECT_EQ(rig.console.mouse.cellHeight, c.height) << c.name;
  }
}

TEST(PollMouseZones, PointerUnitsAndZones) {
  // 1 a panel, 2 a button inside it, 3 a record with a negative id, 4 a record whose negative top
  // would hold every row if compared as signed numbers, 5 a record listed after the panel.
  const std::array<WindowRect, 5> zones = {{
      {3, 1, 20, 40, 3},
      {5, 5, 5, 10, 33},
      {10, 50, 12, 60, -1},
      {-5, 70, 25, 80, 99},
      {18, 30, 22, 45, 7},
  }};
  struct Case {
    const char* name;
    int16_t x, y;
    uint16_t buttons;
    int16_t count;
    PollResult expected;
  };
  const Case cases[] = {
      {"inside the panel", 312, 120, 1, 5, {16, 40, 1, 3}},
      {"a button inside the panel", 48, 32, 1, 5, {5, 7, 1, 33}},
      {"right button", 48, 32, 2, 5, {5, 7, 2, 33}},
      {"both buttons: left wins", 48, 32, 3, 5, {5, 7, 1, 33}},
      {"middle button alone is no button", 48, 32, 4, 5, {5, 7, -7, -7}},
      {"no button", 48, 32, 0, 5, {5, 7, -7, -7}},
      {"outside every record", 552, 184, 1, 5, {24, 70, 1, 0}},
      {"negative id gives the record number", 400, 80, 1, 5, {11, 51, 1, 3}},
      {"overlap: the higher record wins", 248, 144, 1, 5, {19, 32, 1, 7}},
      {"count's low 8 bits only", 400, 80, 1, 0x0102, {11, 51, 1, 0}},
      {"count of one", 248, 144, 1, 1, {19, 32, 1, 3}},
      {"bottom right corner cell", 632, 192, 1, 5, {25, 80, 1, 0}},
  };
  for (const Case& c : cases) {
    test::Rig rig;
    DetectMouse(rig.console);
    rig.host.Mouse(c.x, c.y, c.buttons);
    EXPECT_EQ(Poll(rig, zones.data(), c.count), c.expected) << c.name;
  }
}

TEST(PollMouseZones, ClickWithinOnePollIntervalIsSeenOnce) {
  test::Rig rig;
  DetectMouse(rig.console);
  const std::array<WindowRect, 1> zones = {{{1, 1, 25, 80, 4}}};
  // Press and release both arrive before the program polls.
  rig.pc.mouse.Report({80, 40, 1});
  rig.pc.mouse.Report({80, 40, 0});
  PollResult r = Poll(rig, zones.data(), 1, {0, 0, 0, 0});
  EXPECT_EQ(r, (PollResult{6, 11, 1, 4}));
  r.button = r.zone = 0;  // the caller handles the click
  r = Poll(rig, zones.data(), 1, r);
  EXPECT_EQ(r, (PollResult{6, 11, 0, 0}));
}

TEST(PollMouseZones, DragIsFollowedCellByCell) {
  test::Rig rig;
  DetectMouse(rig.console);
  const std::array<WindowRect, 1> zones = {{{1, 1, 25, 80, 2}}};
  rig.pc.mouse.Report({8, 8, 1});
  rig.pc.mouse.Report({16, 8, 1});
  rig.pc.mouse.Report({24, 16, 1});
  rig.pc.mouse.Report({24, 16, 0});
  PollResult r{0, 0, 0, 0};
  r = Poll(rig, zones.data(), 1, r);  // the press
  EXPECT_EQ(r, (PollResult{2, 2, 1, 2}));
  r = Poll(rig, zones.data(), 1, r);  // each entered cell on a poll of its own
  EXPECT_EQ(r, (PollResult{2, 3, 1, 2}));
  r = Poll(rig, zones.data(), 1, r);
  EXPECT_EQ(r, (PollResult{3, 4, 1, 2}));
  r = Poll(rig, zones.data(), 1, {3, 4, 0, 0});  // the release: no button, outputs kept
  EXPECT_EQ(r, (PollResult{3, 4, 0, 0}));
}

}  // namespace
}  // namespace tessalum
