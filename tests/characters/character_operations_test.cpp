// Save, Recall, New and Erase through the main loop with scripted clicks and keys, and the strip
// they leave behind: what is stored is the grid's 224 cells with their attributes, row by row; Esc
// while choosing changes nothing but puts the bar and the strip back; the overwrite question stores
// only on Yes; Erase keeps the cells and the grid; stored copies are independent; the strip marks
// the stored characters of the page shown and cycles through the three pages.
#include "characters/character_operations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/grid_geometry.h"
#include "common/notice.h"
#include "console/delay.h"
#include "console/keyboard.h"
#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;
using test::ScreenShot;
using Cells = std::vector<uint16_t>;

// Last row and column inside the grid, not one past it, so the loops over the grid compare with
// <=.
constexpr int kGridBottom = kGridTop + kGridRows - 1, kGridRight = kGridLeft + kGridColumns - 1;
// The bar's 38 characters and the strip's 26 both end at column 74: 37 + 38 - 1 and 49 + 26 - 1.
constexpr int kBarRow = 16, kBarColumn = 37, kStripRow = 15, kStripColumn = 49;
constexpr uint8_t kEsc = 27;
// Counted from column 37, the buttons cover columns 37-44, 46-55, 58-64 and 66-74. The click
// columns and the lit range checked for New depend on this spacing.
constexpr const char* kBar = "[ Save ] [ Recall ]  [ New ] [ Erase ]";
constexpr const char* kPage1 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* kPage2 = "abcdefghijklmnopqrstuvwxyz";
constexpr const char* kPage3 = "0123456789.,;:!#$%&*-+=[]\\";

// 224 cells with characters and attributes (all 256 attribute values among them) of the seed.
Cells Pattern(int seed) {
  Cells cells;
  for (int i = 0; i < kGridCells; ++i) {
    // Characters run from 33 to 122, so a patterned cell is never a blank. Two seeds that differ
    // by less than 90 give a different character in each cell, which lets a comparison tell old
    // cells from new ones.
    const auto character = static_cast<uint16_t>(33 + (i * 5 + seed) % 90);
    // The factor 11 is odd, so no attribute repeats within the 224 cells and a shifted or swapped
    // cell shows up. With seed 1, cell 0 has character 34 and attribute 3, stored as 0x0322; cell
    // 1 has 39 and 14, stored as 0x0E27.
    const auto attribute = static_cast<uint16_t>((i * 11 + seed * 3) & 0xFF);
    cells.push_back(static_cast<uint16_t>(character | attribute << 8));
  }
  return cells;
}

// A blank with attribute 0, the state New must leave in each cell. A blank with any other colour
// would not compare equal.
const Cells kBlankGrid(kGridCells, 0x0020);

// Strip column of a character on its own page.
int StripColumn(char character) {
  // The remainder drops the page: '0' has index 52, so it lands on column 49 just as 'A' does. The
  // result is meaningful only while the character's own page is on the strip.
  const auto index = static_cast<int>(kCharacterSet.find(character));
  return kStripColumn + index % kCharactersPerPage;
}

// Draw acts at once, while clicks, keys, looks and DrawLater are queued as a script that RunLoop
// plays. A test therefore queues its whole script first and checks afterwards. Slots in the store
// count from 1: A is 1, Z is 26 and 0 is 53. googletest builds a new fixture for each test, so no
// store or screen carries over.
class CharacterOperationsTest : public ::testing::Test {
 protected:
  void SetUp() override { app.Start(); }

  // The user's drawing: every grid cell written straight into screen memory.
  void Draw(const Cells& cells) {
    // The index runs on across rows, so the cells must be in row order and number at least the
    // whole grid.
    std::size_t i = 0;
    for (int row = kGridTop; row <= kGridBottom; ++row)
      for (int column = kGridLeft; column <= kGridRight; ++column, ++i) {
        // A text cell is two bytes in screen memory, the character first and its attribute right
        // after it.
        const uint32_t at = app.rig.pc.memory.ScreenStart() + test::Rig::Offset(row, column);
        app.rig.pc.memory.Poke(at, static_cast<uint8_t>(cells[i] & 0xFF));
        app.rig.pc.memory.Poke(at + 1, static_cast<uint8_t>(cells[i] >> 8));
      }
  }
  // The same at this point of the script, as if drawn between two operations.
  void DrawLater(const Cells& cells) {
    // The cells are captured by value because the call runs later, inside RunLoop, when a
    // temporary such as Pattern(2) is long gone.
    app.Script().Call([this, cells](Pc&) { Draw(cells); });
  }
  static Cells Grid(const ScreenShot& screen) {
    // Packs cells in the same order and layout as Pattern, attribute in the high byte, so grids,
    // stored images and patterns can be compared directly.
    Cells cells;
    for (int row = kGridTop; row <= kGridBottom; ++row)
      for (int column = kGridLeft; column <= kGridRight; ++column)
        cells.push_back(static_cast<uint16_t>(screen.Char(row, column) | screen.Attr(row, column) << 8));
    return cells;
  }
  Cells Grid() const { return Grid(ScreenShot(app.rig.pc)); }
  Cells Image(int index) const {
    // Copied into a vector so that the slot can be compared with a pattern or a grid by plain
    // equality.
    const auto image = app.program.fontStore.Image(index);
    return Cells(image.begin(), image.end());
  }
  int16_t Flag(int index) const { return app.program.fontStore.Flag(index); }
  int StoredCount() const {
    int count = 0;
    // A stored slot is flagged -1 and an erased or empty one 0, so only exact -1 values count.
    for (int16_t flag : app.program.fontStore.savedFlags) count += flag == -1;
    return count;
  }

  void ClickSave() { app.Click(kBarRow, 38); }
  void ClickRecall() { app.Click(kBarRow, 48); }
  void ClickNew() { app.Click(kBarRow, 60); }
  void ClickErase() { app.Click(kBarRow, 68); }
  // The release right behind the press, as it arrives during the redraw's pause: a button still
  // held at the next pass pages on again.
  void ClickLabel() { app.Script().Click(kStripRow, 40).Idle(2); }
  // Clicks a column, not a character: with another page shown, the same click would choose that
  // page's character instead.
  void Pick(char character) { app.Click(kStripRow, StripColumn(character)); }
  void SaveAs(char character) {
    // If the slot is already stored, the overwrite question follows, and the caller must queue an
    // answer after this.
    ClickSave();
    Pick(character);
  }

  AppRig app;
};

// The bar as it stands between operations: its text in black on cyan.
void ExpectBar(const ScreenShot& screen) {
  EXPECT_EQ(screen.Text(kBarRow, kBarColumn, 38), kBar);
  for (int column = kBarColumn; column < kBarColumn + 38; ++column)
    EXPECT_EQ(screen.Attr(kBarRow, column), 0x30) << column;
}

// The strip shows the page's characters, yellow exactly at the columns of `stored`.
void ExpectStrip(const ScreenShot& screen, const std::string& page, const std::string& stored) {
  EXPECT_EQ(screen.Text(kStripRow, kStripColumn, 26), page);
  for (int i = 0; i < 26; ++i) {
    // An empty `stored` finds nothing, which makes the whole page expected unmarked.
    const bool marked = stored.find(page[static_cast<std::size_t>(i)]) != std::string::npos;
    // Both values have the cyan background; only the foreground changes, from black to yellow.
    EXPECT_EQ(screen.Attr(kStripRow, kStripColumn + i), marked ? 0x3E : 0x30) << page[i];
  }
}

// Only slot 3 may be flagged after choosing C. The count guards against a save that marks a
// neighbour as well.
TEST_F(CharacterOperationsTest, SaveCopiesEveryGridCellWithItsColoursAndMarksTheStrip) {
  Draw(Pattern(1));
  SaveAs('C');
  app.RunLoop();
  EXPECT_EQ(Flag(3), -1);
  EXPECT_EQ(StoredCount(), 1);
  EXPECT_EQ(Image(3), Pattern(1));
  EXPECT_EQ(Grid(), Pattern(1)) << "the grid keeps its drawing";
  const ScreenShot screen(app.rig.pc);
  ExpectBar(screen);
  ExpectStrip(screen, kPage1, "C");
  EXPECT_EQ(app.rig.pc.mouse.Visibility(), 0);
}

TEST_F(CharacterOperationsTest, RecallWritesTheStoredCellsBackAndNewBlanksOnlyTheGrid) {
  Draw(Pattern(3));
  SaveAs('B');
  // Something on the strip that only a redraw would replace.
  app.Script().Call([](Pc& pc) { pc.memory.Poke(pc.memory.ScreenStart() + test::Rig::Offset(15, 74), 'x'); });
  app.WatchWaits();
  ClickNew();
  // Taken before Recall, whose redraw of the strip replaces the planted x. Without this look
  // nothing would show that New left it alone.
  app.Look();
  ClickRecall();
  Pick('B');
  app.RunLoop();

  // While New waits: its own button lit, the rest of the bar plain, the grid already blank.
  const auto newWait = std::find_if(app.waits.begin(), app.waits.end(), [](const AppRig::Wait& w) {
    // The wait is recognised by its length alone, so the look at the lit button depends on New
    // pausing for exactly this delay.
    return w.nanos == DelayNanos(kNewCharacterDelay);
  });
  // Must stop the test here, since the next line dereferences the iterator.
  ASSERT_NE(newWait, app.waits.end());
  const ScreenShot& during = newWait->screen;
  EXPECT_EQ(during.Text(kBarRow, kBarColumn, 38), kBar);
  // Columns 58 to 64 are the seven characters of [ New ]; they turn bright white while the other
  // buttons stay black.
  for (int column = kBarColumn; column < kBarColumn + 38; ++column)
    EXPECT_EQ(during.Attr(kBarRow, column), column >= 58 && column <= 64 ? 0x3F : 0x30) << column;
  EXPECT_EQ(Grid(during), kBlankGrid);

  ASSERT_EQ(app.looks.size(), 1u);
  const ScreenShot& afterNew = app.looks[0];
  EXPECT_EQ(Grid(afterNew), kBlankGrid);
  ExpectBar(afterNew);
  EXPECT_EQ(afterNew.Char(15, 74), 'x') << "New leaves the strip alone";

  EXPECT_EQ(Grid(), Pattern(3));
  EXPECT_EQ(Image(2), Pattern(3));
  EXPECT_EQ(StoredCount(), 1);
  ExpectStrip(ScreenShot(app.rig.pc), kPage1, "B");
}

// The separator pads the prompt to the bar's 38 characters: 20 for the opening words, 8 for verb
// and separator together, 10 for "Esc aborts". Save takes 4 + 4, Recall 6 + 2 and Erase 5 + 3. A
// shorter prompt would leave part of the buttons standing.
struct EscCase {
  const char* name;
  int buttonColumn;
  const char* verb;
  const char* separator;
};

class EscWhileChoosingTest : public CharacterOperationsTest,
                             public ::testing::WithParamInterface<EscCase> {};

TEST_P(EscWhileChoosingTest, ChangesNothingAndPutsBarAndStripBack) {
  const EscCase& c = GetParam();
  Draw(Pattern(1));
  SaveAs('A');
  // The grid now differs from the stored A, so a Recall that wrote or a Save that stored despite
  // Esc would be seen.
  DrawLater(Pattern(2));
  // A strip that only a redraw puts right.
  app.Script().Call([](Pc& pc) {
    // Only the attribute bytes are spoilt, to bright white on red. The strip check at the end
    // passes only if Esc leads to a full redraw.
    for (int column = kStripColumn; column < kStripColumn + 26; ++column)
      pc.memory.Poke(pc.memory.ScreenStart() + test::Rig::Offset(kStripRow, column) + 1, 0x4F);
  });
  app.Click(kBarRow, c.buttonColumn);
  app.Look();
  // Ignored while choosing: a right click on the strip, left clicks elsewhere, other keys.
  app.RightClick(kStripRow, StripColumn('B'));
  ClickLabel();
  app.Click(10, 10);  // grid
  app.Click(3, 44);   // palette
  app.Click(kBarRow, 60);
  app.Type("aZ\r x");
  app.TypeExtended(scan::kF1);
  app.TypeExtended(scan::kDown);
  app.Type(std::string(1, static_cast<char>(kEsc)));
  // Built from an empty store with only slot 1 filled, so the comparison also catches a write to
  // any other slot.
  const FontStore storeBefore = [&] {
    FontStore expected;
    expected.Flag(1) = -1;
    const Cells image = Pattern(1);
    std::copy(image.begin(), image.end(), expected.Image(1).begin());
    return expected;
  }();
  // Copied before the loop runs, because the Down key in the script must leave the markers where
  // they were.
  const GuideMarkers markers = app.program.markers;
  app.RunLoop();

  ASSERT_EQ(app.looks.size(), 1u);
  const std::string prompt = std::string("Choose Character to ") + c.verb + c.separator + "Esc aborts";
  ASSERT_EQ(prompt.size(), 38u);
  EXPECT_EQ(app.looks[0].Text(kBarRow, kBarColumn, 38), prompt);
  // The verb starts at offset 20. For Save it ends before 24, and the separator puts Esc at 28.
  const std::size_t verbEnd = 20 + std::string(c.verb).size();
  const std::size_t escAt = verbEnd + std::string(c.separator).size();
  for (std::size_t i = 0; i < 38; ++i) {
    // The second highlighted range is four wide, so it takes in the blank after "Esc", offsets 28
    // to 31.
    const bool key = (i >= 20 && i < verbEnd) || (i >= escAt && i < escAt + 4);
    EXPECT_EQ(app.looks[0].Attr(kBarRow, kBarColumn + static_cast<int>(i)), key ? 0x3E : 0x3F) << i;
  }

  EXPECT_EQ(app.program.fontStore.savedFlags, storeBefore.savedFlags);
  EXPECT_EQ(app.program.fontStore.images, storeBefore.images);
  EXPECT_EQ(Grid(), Pattern(2));
  // Still page 1 although the label was clicked: paging is also ignored while a character is being
  // chosen.
  EXPECT_EQ(app.program.tables.characterPage, 1);
  EXPECT_EQ(app.program.edit.currentCode, 201) << "the palette click did not pick";
  EXPECT_EQ(app.program.markers.a, markers.a);
  EXPECT_EQ(app.program.markers.z, markers.z);
  const ScreenShot screen(app.rig.pc);
  ExpectBar(screen);
  ExpectStrip(screen, kPage1, "A");
  EXPECT_EQ(app.rig.pc.mouse.Visibility(), 0);
}

// The name becomes part of the test's name, where googletest accepts only letters, digits and
// underscores, and it must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Operations, EscWhileChoosingTest,
                         testing::Values(EscCase{"Save", 38, "Save", " -- "},
                                         EscCase{"Recall", 48, "Recall", "--"},
                                         EscCase{"Erase", 68, "Erase", " - "}),
                         [](const testing::TestParamInfo<EscCase>& info) { return info.param.name; });

// `replaced` is the expected outcome: whether slot 1 ends with the second drawing.
struct OverwriteCase {
  const char* name;
  uint8_t key;
  bool replaced;
};

class OverwriteTest : public CharacterOperationsTest,
                      public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(OverwriteTest, StoresOnlyOnYes) {
  const OverwriteCase& c = GetParam();
  Draw(Pattern(1));
  SaveAs('A');
  DrawLater(Pattern(2));
  // The reference for the final comparison. The first save is finished by now, so A is already
  // marked on the strip.
  app.Look();
  app.WatchWaits();
  SaveAs('A');
  app.Look();
  // None of these keys may count as an answer. Taken as Yes they would fail the N and Esc cases,
  // taken as No the Y cases.
  app.Type("\r ");
  app.TypeExtended(scan::kF1);
  app.Type(std::string(1, static_cast<char>(c.key)));
  app.RunLoop();

  ASSERT_EQ(app.looks.size(), 2u);
  const ScreenShot& question = app.looks[1];
  EXPECT_EQ(question.Text(19, 41, 29), "  Character Already..EXISTS  ");
  EXPECT_EQ(question.Text(20, 41, 29), " Enable Overwrite <Y or N> ? ");
  EXPECT_EQ(question.Attr(20, 41), 0x4F);

  EXPECT_EQ(Flag(1), -1);
  EXPECT_EQ(StoredCount(), 1);
  EXPECT_EQ(Image(1), c.replaced ? Pattern(2) : Pattern(1));
  EXPECT_EQ(Grid(), Pattern(2));
  // The abort text is gone by the time the loop ends, so it is looked for in the screens captured
  // during waits.
  const bool abortShown = std::any_of(app.waits.begin(), app.waits.end(), [](const AppRig::Wait& w) {
    return w.screen.Text(20, 41, 29) == "   Aborting This Procedure   ";
  });
  EXPECT_EQ(abortShown, !c.replaced);

  // The panel area is back as it was before the second Save.
  const ScreenShot& before = app.looks[0];
  // Both the box and the choosing prompt must be undone, characters and colours alike, whichever
  // answer was given.
  const ScreenShot now(app.rig.pc);
  for (int row = 14; row <= 24; ++row)
    for (int column = 35; column <= 78; ++column) {
      EXPECT_EQ(now.Char(row, column), before.Char(row, column)) << row << "," << column;
      EXPECT_EQ(now.Attr(row, column), before.Attr(row, column)) << row << "," << column;
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, OverwriteTest,
                         testing::Values(OverwriteCase{"LowerY", 'y', true},
                                         OverwriteCase{"UpperY", 'Y', true},
                                         OverwriteCase{"LowerN", 'n', false},
                                         OverwriteCase{"UpperN", 'N', false},
                                         OverwriteCase{"Esc", kEsc, false}),
                         [](const testing::TestParamInfo<OverwriteCase>& info) {
                           return info.param.name;
                         });

TEST_F(CharacterOperationsTest, EraseKeepsTheCellsAndTheGridAndALaterRecallSaysNotSaved) {
  Draw(Pattern(1));
  SaveAs('A');
  ClickErase();
  Pick('A');
  app.Look();
  // Blanks the grid so that a Recall of the erased slot would be visible. Otherwise the grid would
  // already hold the same cells the slot still keeps.
  ClickNew();
  app.WatchWaits();
  ClickRecall();
  Pick('A');
  app.RunLoop();

  ASSERT_EQ(app.looks.size(), 1u);
  EXPECT_EQ(Grid(app.looks[0]), Pattern(1)) << "Erase leaves the grid";
  ExpectStrip(app.looks[0], kPage1, "");
  ExpectBar(app.looks[0]);

  // Erase clears only the flag. It is the flag, not the cells, that decides whether Recall has
  // something to write.
  EXPECT_EQ(Flag(1), 0);
  EXPECT_EQ(Image(1), Pattern(1)) << "the erased slot keeps its cells";
  EXPECT_EQ(Grid(), kBlankGrid) << "Recall of the erased character wrote nothing";
  const bool notSavedShown = std::any_of(app.waits.begin(), app.waits.end(), [](const AppRig::Wait& w) {
    return w.screen.Text(19, 41, 29) == "  That Character..NOT Saved  ";
  });
  EXPECT_TRUE(notSavedShown);
  ExpectStrip(ScreenShot(app.rig.pc), kPage1, "");
}

TEST_F(CharacterOperationsTest, EmptySlotsAnswerRecallAndEraseWithNotSaved) {
  Draw(Pattern(4));
  app.WatchWaits();
  ClickRecall();
  Pick('Q');
  ClickErase();
  Pick('Q');
  app.RunLoop();
  // Counts waits rather than notices, and the delay is part of the condition so that other pauses
  // with the box on screen do not count. No key is queued, so the notices must end by themselves
  // for the script to go on.
  const auto notSaved = std::count_if(app.waits.begin(), app.waits.end(), [](const AppRig::Wait& w) {
    return w.nanos == DelayNanos(kNoticeDelay) &&
           w.screen.Text(19, 41, 29) == "  That Character..NOT Saved  ";
  });
  EXPECT_EQ(notSaved, 4) << "two waits for each of the two notices";
  EXPECT_EQ(StoredCount(), 0);
  EXPECT_EQ(Grid(), Pattern(4));
}

TEST_F(CharacterOperationsTest, SavingAnErasedCharacterAsksNothing) {
  Draw(Pattern(1));
  SaveAs('K');
  ClickErase();
  Pick('K');
  DrawLater(Pattern(2));
  app.WatchWaits();
  SaveAs('K');  // a question here would wait for an answer the script never gives
  app.RunLoop();
  EXPECT_EQ(Flag(11), -1);
  EXPECT_EQ(StoredCount(), 1);
  EXPECT_EQ(Image(11), Pattern(2));
  // 0x4F is the overwrite question's colour. Finding it in the box area during a wait would mean
  // that the erased slot was still treated as stored.
  for (const AppRig::Wait& wait : app.waits) EXPECT_NE(wait.screen.Attr(19, 41), 0x4F);
}

TEST_F(CharacterOperationsTest, StoredCopiesAreIndependent) {
  Draw(Pattern(1));
  SaveAs('A');
  // A and Z start with the same cells. A is then overwritten and erased, and neither step may
  // reach Z.
  SaveAs('Z');
  DrawLater(Pattern(2));
  SaveAs('A');
  // Answers the overwrite question raised by the second save of A.
  app.Type("y");
  ClickErase();
  Pick('A');
  // The grid holds the second drawing at this point, so getting the first one back proves that it
  // came from Z's slot.
  ClickRecall();
  Pick('Z');
  app.RunLoop();
  EXPECT_EQ(Image(1), Pattern(2));
  EXPECT_EQ(Flag(1), 0);
  EXPECT_EQ(Image(26), Pattern(1));
  EXPECT_EQ(Flag(26), -1);
  EXPECT_EQ(Grid(), Pattern(1));
  ExpectStrip(ScreenShot(app.rig.pc), kPage1, "Z");
}

TEST_F(CharacterOperationsTest, ThreeClicksOnTheLabelCycleThroughThePages) {
  // Looking after each click checks the order 2, 3, 1. The final page alone would be the same if
  // the clicks had done nothing.
  for (int i = 0; i < 3; ++i) {
    ClickLabel();
    app.Look();
  }
  app.RunLoop();
  ASSERT_EQ(app.looks.size(), 3u);
  ExpectStrip(app.looks[0], kPage2, "");
  ExpectStrip(app.looks[1], kPage3, "");
  ExpectStrip(app.looks[2], kPage1, "");
  EXPECT_EQ(app.program.tables.characterPage, 1);
}

TEST_F(CharacterOperationsTest, AStoredCharacterIsMarkedOnlyOnItsOwnPage) {
  Draw(Pattern(5));
  ClickLabel();
  ClickLabel();
  // Clicks column 49, where A stands on page 1. Only the page offset separates them: 2 * 26 + 1
  // gives slot 53, against slot 1.
  SaveAs('0');  // the first cell of page 3
  app.Look();
  // One full cycle from page 3 through 1 and 2 and back, to see that the mark is absent on the
  // other pages and returns with its own.
  for (int i = 0; i < 3; ++i) {
    ClickLabel();
    app.Look();
  }
  app.RunLoop();
  EXPECT_EQ(Flag(53), -1);
  EXPECT_EQ(Flag(1), 0) << "the first cell of page 3 is not A";
  EXPECT_EQ(StoredCount(), 1);
  ASSERT_EQ(app.looks.size(), 4u);
  ExpectStrip(app.looks[0], kPage3, "0");
  ExpectStrip(app.looks[1], kPage1, "");
  ExpectStrip(app.looks[2], kPage2, "");
  ExpectStrip(app.looks[3], kPage3, "0");
  EXPECT_EQ(app.program.tables.characterPage, 3);
}

}  // namespace
}  // namespace tessalum
