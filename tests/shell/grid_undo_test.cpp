// Undo and redo of the edit grid through the main loop: a stroke from press to release, a shift
// (its markers with it), [ New ], [ Recall ], the blanking after a load and a mirror (h, v) are one
// step each; u and Alt+Backspace undo, Ctrl+R redoes, a new change ends what could be redone, and
// a key with nothing to undo or redo, or a mirror of a blank grid, beeps. Marker keys are not steps: the markers follow a shift's undo by one step
// from where they are, or go back to where the shift found them when that step is not allowed.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "editor/guide_markers.h"
#include "tests/font/font_file_rig.h"
#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;

constexpr int kTop = 5, kLeft = 6, kBottom = 18, kRight = 21;
constexpr uint8_t kCorner = 201;  // the start code, painted in 0x07

using Cell = std::pair<int, int>;
// The painted cells of the grid: position and character, each in 0x07; every other cell blank.
using Painted = std::map<Cell, uint8_t>;

Painted PaintedCells(const AppRig& app) {
  Painted cells;
  for (int row = kTop; row <= kBottom; ++row)
    for (int column = kLeft; column <= kRight; ++column)
      if (app.Char(row, column) != ' ') cells[{row, column}] = app.Char(row, column);
  return cells;
}

Painted Corners(const std::vector<Cell>& cells) {
  Painted painted;
  for (const Cell& cell : cells) painted[cell] = kCorner;
  return painted;
}

void Stroke(AppRig& app, const std::vector<Cell>& cells) {
  for (const Cell& cell : cells) app.Mouse(cell.first, cell.second, 1);
  app.Mouse(cells.back().first, cells.back().second, 0);
}

void Undo(AppRig& app) { app.Type("u"); }
void AltBackspace(AppRig& app) { app.TypeExtended(14); }
void Redo(AppRig& app) { app.Type("\x12"); }
void New(AppRig& app) { app.Click(16, 60); }
void Down(AppRig& app) { app.TypeExtended(80); }

GuideMarkers Start() { return {6, 9, 15, 17, 10, 17}; }
GuideMarkers RowsMoved(int step) {
  GuideMarkers m = Start();
  m.a = static_cast<int16_t>(m.a + step);
  m.b = static_cast<int16_t>(m.b + step);
  m.z = static_cast<int16_t>(m.z + step);
  m.d = static_cast<int16_t>(m.d + step);
  return m;
}

struct UndoCase {
  const char* name;
  void (*script)(AppRig&);
  Painted painted;
  GuideMarkers markers;
  int bells;
};

const std::vector<UndoCase>& UndoCases() {
  static const std::vector<UndoCase> cases = {
      {"UndoAStroke",
       [](AppRig& app) {
         Stroke(app, {{6, 7}, {6, 8}, {7, 8}});
         Undo(app);
       },
       {},
       Start(),
       0},
      {"RedoAStroke",
       [](AppRig& app) {
         Stroke(app, {{6, 7}, {6, 8}, {7, 8}});
         Undo(app);
         Redo(app);
       },
       Corners({{6, 7}, {6, 8}, {7, 8}}), Start(), 0},
      {"UndoTheSecondOfTwoStrokes",
       [](AppRig& app) {
         Stroke(app, {{6, 7}, {6, 8}});
         Stroke(app, {{10, 10}, {11, 10}});
         AltBackspace(app);
       },
       Corners({{6, 7}, {6, 8}}), Start(), 0},
      {"UndoBothAndRedoOne",
       [](AppRig& app) {
         Stroke(app, {{6, 7}, {6, 8}});
         Stroke(app, {{10, 10}, {11, 10}});
         Undo(app);
         Undo(app);
         Redo(app);
       },
       Corners({{6, 7}, {6, 8}}), Start(), 0},
      {"UndoAShiftTakesTheMarkersBack",
       [](AppRig& app) {
         Stroke(app, {{6, 7}});
         Down(app);
         Undo(app);
       },
       Corners({{6, 7}}), Start(), 0},
      {"RedoAShiftMovesTheMarkersAgain",
       [](AppRig& app) {
         Stroke(app, {{6, 7}});
         Down(app);
         Undo(app);
         Redo(app);
       },
       Corners({{7, 7}}), RowsMoved(1), 0},
      {"AShiftOfABlankGridIsAStepForItsMarkers",
       [](AppRig& app) {
         Down(app);
         Undo(app);
       },
       {},
       Start(),
       0},
      {"MarkerKeysSinceTheShiftStay",
       [](AppRig& app) {
         Down(app);
         app.Type("z");  // Z from 16 to 17
         Undo(app);
       },
       {},
       {6, 9, 16, 17, 10, 17},
       0},
      {"MarkersAtTheEdgeGoBackWhereTheShiftFoundThem",
       [](AppRig& app) {
         Down(app);
         app.Type("AA");  // A from 7 to the top row: one step up is no longer allowed
         Undo(app);
       },
       {},
       Start(),
       0},
      {"UndoNew",
       [](AppRig& app) {
         Stroke(app, {{6, 7}, {6, 8}});
         New(app);
         Undo(app);
       },
       Corners({{6, 7}, {6, 8}}), Start(), 0},
      {"NewOfABlankGridIsNoStep",
       [](AppRig& app) {
         Stroke(app, {{6, 7}});
         New(app);
         New(app);
         Undo(app);
       },
       Corners({{6, 7}}), Start(), 0},
      {"UndoRecall",
       [](AppRig& app) {
         Stroke(app, {{6, 7}});
         app.Click(16, 40);  // [ Save ] into A
         app.Click(15, 49);
         New(app);
         Stroke(app, {{12, 12}});
         app.Click(16, 50);  // [ Recall ] of A
         app.Click(15, 49);
         Undo(app);
       },
       Corners({{12, 12}}), Start(), 0},
      {"UndoTheBlankingAfterALoad",
       [](AppRig& app) {
         Stroke(app, {{6, 7}, {7, 7}});
         app.Click(21, 52);  // [Load File], the only font file
         app.Type("\r");
         Undo(app);
       },
       Corners({{6, 7}, {7, 7}}), Start(), 0},
      {"NothingToUndoOrRedoBeeps",
       [](AppRig& app) {
         Undo(app);
         Redo(app);
         AltBackspace(app);
       },
       {},
       Start(),
       3},
      {"ANewChangeEndsTheRedo",
       [](AppRig& app) {
         Stroke(app, {{6, 7}});
         Undo(app);
         Stroke(app, {{9, 9}});
         Redo(app);
       },
       Corners({{9, 9}}), Start(), 1},
      {"MirrorLeftRight",
       [](AppRig& app) {
         Stroke(app, {{6, 7}, {6, 8}});
         app.Type("h");
       },
       {{{6, 20}, 187}, {{6, 19}, 187}},
       Start(),
       0},
      {"UndoAMirrorUpsideDown",
       [](AppRig& app) {
         Stroke(app, {{6, 7}, {6, 8}});
         app.Type("v");
         Undo(app);
       },
       Corners({{6, 7}, {6, 8}}), Start(), 0},
      {"RedoAMirrorUpsideDown",
       [](AppRig& app) {
         Stroke(app, {{6, 7}});
         app.Type("v");
         Undo(app);
         Redo(app);
       },
       {{{17, 7}, 200}},
       Start(),
       0},
      {"MirrorOfABlankGridBeepsAndIsNoStep",
       [](AppRig& app) {
         app.Type("hv");
         Undo(app);
       },
       {},
       Start(),
       3},
      {"AClickAfterAnUndoPaintsTheSameCellAgain",
       [](AppRig& app) {
         Stroke(app, {{6, 7}});
         Undo(app);
         Stroke(app, {{6, 7}});
       },
       Corners({{6, 7}}), Start(), 0},
  };
  return cases;
}

TEST(GridUndoTest, StepsUndoneAndRedone) {
  for (const UndoCase& c : UndoCases()) {
    AppRig app;
    std::ofstream(app.driveC.Path() / "EMPTY.LCF", std::ios::binary) << test::fontfiles::ExpectedFontFile(FontStore{});
    app.Start();
    c.script(app);
    app.RunLoop();
    EXPECT_EQ(PaintedCells(app), c.painted) << c.name;
    EXPECT_TRUE(app.program.markers == c.markers) << c.name;
    EXPECT_EQ(app.rig.host.bells, c.bells) << c.name;
    bool attributes = true;
    for (int row = kTop; row <= kBottom; ++row)
      for (int column = kLeft; column <= kRight; ++column)
        attributes &= app.Attr(row, column) == (c.painted.contains({row, column}) ? 0x07 : 0x00);
    EXPECT_TRUE(attributes) << c.name << ": painted cells in 0x07, blank ones in 0x00";
  }
}

TEST(GridUndoTest, KeepsMoreThanAHundredSteps) {
  AppRig app;
  app.Start();
  std::vector<Cell> cells;
  for (int row = kTop; row <= kTop + 7; ++row)
    for (int column = kLeft; column <= kRight; ++column) cells.emplace_back(row, column);
  for (const Cell& cell : cells) Stroke(app, {cell});  // 128 strokes of one cell
  for (std::size_t i = 0; i < cells.size(); ++i) Undo(app);
  app.Look();
  for (std::size_t i = 0; i < cells.size(); ++i) Redo(app);
  app.RunLoop();
  ASSERT_EQ(app.looks.size(), 1u);
  for (const Cell& cell : cells) EXPECT_EQ(app.looks[0].Char(cell.first, cell.second), ' ');
  EXPECT_EQ(PaintedCells(app), Corners(cells));
  EXPECT_EQ(app.rig.host.bells, 0);
}

}  // namespace
}  // namespace tessalum
