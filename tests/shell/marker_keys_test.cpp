// The marker keys from the start positions (A 6, B 9, Z 15, D 17, L 10, R 17 on a grid of rows 5-18
// and columns 6-21): each key's move, each key's refusal at the neighbour or edge that stops it,
// the beep and emptied type-ahead buffer of a refusal, and the keys that do nothing.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "shell/key_commands.h"
#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;
using Positions = std::array<int, 6>;  // A, B, Z, D, L, R

Positions Of(const GuideMarkers& m) { return {m.a, m.b, m.z, m.d, m.l, m.r}; }

struct KeysCase {
  const char* name;
  const char* keys;  // typed one after the other
  Positions after;
  int bells;
};

class MarkerKeysTest : public testing::TestWithParam<KeysCase> {};

TEST_P(MarkerKeysTest, MovesOrRefuses) {
  AppRig app;
  app.Start();
  app.Type(GetParam().keys);
  app.RunLoop();
  EXPECT_EQ(Of(app.program.markers), GetParam().after) << GetParam().keys;
  EXPECT_EQ(app.rig.host.bells, GetParam().bells) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKey, MarkerKeysTest,
    testing::Values(
        // One step each way.
        KeysCase{"aMovesADown", "a", {7, 9, 15, 17, 10, 17}, 0},
        KeysCase{"AMovesAUp", "A", {5, 9, 15, 17, 10, 17}, 0},
        KeysCase{"bMovesBDown", "b", {6, 10, 15, 17, 10, 17}, 0},
        KeysCase{"BMovesBUp", "B", {6, 8, 15, 17, 10, 17}, 0},
        KeysCase{"dMovesDDown", "d", {6, 9, 15, 18, 10, 17}, 0},
        KeysCase{"DMovesDUp", "D", {6, 9, 15, 16, 10, 17}, 0},
        KeysCase{"zMovesZDown", "z", {6, 9, 16, 17, 10, 17}, 0},
        KeysCase{"ZMovesZUp", "Z", {6, 9, 14, 17, 10, 17}, 0},
        KeysCase{"lMovesLInwards", "l", {6, 9, 15, 17, 11, 17}, 0},
        KeysCase{"LMovesLOutwards", "L", {6, 9, 15, 17, 9, 17}, 0},
        KeysCase{"RMovesROutwards", "R", {6, 9, 15, 17, 10, 18}, 0},
        KeysCase{"rMovesRInwards", "r", {6, 9, 15, 17, 10, 16}, 0},
        // Each refusal, one key after the last allowed move.
        KeysCase{"aRefusedAboveB", "aaa", {8, 9, 15, 17, 10, 17}, 1},
        KeysCase{"ARefusedOnTopRow", "AA", {5, 9, 15, 17, 10, 17}, 1},
        KeysCase{"bRefusedAboveZ", "bbbbbb", {6, 14, 15, 17, 10, 17}, 1},
        KeysCase{"BRefusedBelowA", "BBB", {6, 7, 15, 17, 10, 17}, 1},
        KeysCase{"dRefusedOnBottomRow", "dd", {6, 9, 15, 18, 10, 17}, 1},
        KeysCase{"DRefusedBelowZ", "DD", {6, 9, 15, 16, 10, 17}, 1},
        KeysCase{"zRefusedAboveD", "zz", {6, 9, 16, 17, 10, 17}, 1},
        KeysCase{"ZRefusedBelowB", "ZZZZZZ", {6, 9, 10, 17, 10, 17}, 1},
        KeysCase{"lRefusedBesideR", "lllllll", {6, 9, 15, 17, 16, 17}, 1},
        KeysCase{"LRefusedOnLeftColumn", "LLLLL", {6, 9, 15, 17, 6, 17}, 1},
        KeysCase{"RRefusedOnRightColumn", "RRRRR", {6, 9, 15, 17, 10, 21}, 1},
        KeysCase{"rRefusedBesideL", "rrrrrrr", {6, 9, 15, 17, 10, 11}, 1},
        // A refusal lasts while its cause does.
        KeysCase{"RefusalLastsWhileItsCauseDoes", "AAAA", {5, 9, 15, 17, 10, 17}, 3},
        // Keys without a command, Esc and Enter among them.
        KeysCase{"OtherKeysDoNothing", "\x1B\r xXcC1+", {6, 9, 15, 17, 10, 17}, 0}),
    [](const testing::TestParamInfo<KeysCase>& info) { return info.param.name; });

TEST(MarkerKeysTest, RefusalEmptiesTheTypeAheadBuffer) {
  AppRig app;
  app.Start();
  // Typed ahead all at once: the second A is refused and takes the b and d with it.
  for (char key : std::string("AAbd")) app.rig.pc.keyboard.Push({static_cast<uint8_t>(key), 0});
  app.Script().Idle(4);  // Alt+X comes after the two passes that read the A keys
  app.RunLoop();
  EXPECT_EQ(Of(app.program.markers), (Positions{5, 9, 15, 17, 10, 17}));
  EXPECT_EQ(app.rig.host.bells, 1);
}

TEST(MarkerKeysTest, LabelsFollowTheMoves) {
  AppRig app;
  app.Start();
  app.Type("Zl");  // Z up to row 14, L right to column 11
  app.RunLoop();
  EXPECT_EQ(app.Text(6, 25, 4), "A +8");
  EXPECT_EQ(app.Text(9, 25, 4), "B +5");
  EXPECT_EQ(app.Text(14, 25, 4), "Z +0");
  EXPECT_EQ(app.Text(15, 25, 4), "    ");
  EXPECT_EQ(app.Text(17, 25, 4), "D -3");
  EXPECT_EQ(app.Text(22, 11, 4), "L +0");
  EXPECT_EQ(app.Char(22, 10), ' ');
  EXPECT_EQ(app.Text(21, 17, 4), "R +6");
}

TEST(MarkerKeysTest, TablesKeepTheirComparisonOrder) {
  std::string keys;
  for (const MarkerKey& k : kMarkerKeys) keys += k.key;
  EXPECT_EQ(keys, "aAbBdDzZlLRr");
  std::string scans;
  for (const ArrowKey& k : kArrowKeys) scans += std::to_string(k.scan) + " ";
  EXPECT_EQ(scans, "80 72 75 77 ");
}

}  // namespace
}  // namespace tessalum
