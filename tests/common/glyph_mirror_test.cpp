// The mirror table: the pairs a user expects, turning back undoes every exact answer, and the
// glyphs without a true image stay themselves, marked not exact.
#include "common/glyph_mirror.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessalum::test {
namespace {

struct Pair {
  GlyphTurn turn;
  uint8_t from, to;
};

TEST(GlyphMirrorTest, ThePairsUsersExpect) {
  const std::vector<Pair> pairs = {
      {GlyphTurn::kFlop, 0xC9, 0xBB},  // ╔ ╗
      {GlyphTurn::kFlop, 0xCC, 0xB9},  // ╠ ╣
      {GlyphTurn::kFlop, 0xD5, 0xB8},  // ╒ ╕
      {GlyphTurn::kFlop, 0xDA, 0xBF},  // ┌ ┐
      {GlyphTurn::kFlop, 0xDD, 0xDE},  // ▌ ▐
      {GlyphTurn::kFlop, 0xC6, 0xB5},  // ╞ ╡
      {GlyphTurn::kFlop, '(', ')'},
      {GlyphTurn::kFlop, '/', '\\'},
      {GlyphTurn::kFlip, 0xC9, 0xC8},  // ╔ ╚
      {GlyphTurn::kFlip, 0xCB, 0xCA},  // ╦ ╩
      {GlyphTurn::kFlip, 0xDF, 0xDC},  // ▀ ▄
      {GlyphTurn::kFlip, 0xD6, 0xD3},  // ╓ ╙
      {GlyphTurn::kFlip, '/', '\\'},
      {GlyphTurn::kTurnLeft, 0xBA, 0xCD},   // ║ ═
      {GlyphTurn::kTurnLeft, 0xC9, 0xC8},   // ╔ ╚ (right and down arms go up and right)
      {GlyphTurn::kTurnRight, 0xC9, 0xBB},  // ╔ ╗
      {GlyphTurn::kTurnLeft, 0xC6, 0xD0},   // ╞ ╨
      {GlyphTurn::kTurnLeft, 0xDF, 0xDD},   // ▀ ▌
      {GlyphTurn::kTurnRight, 0xDF, 0xDE},  // ▀ ▐
      {GlyphTurn::kTurnLeft, '|', '-'},
  };
  for (const Pair& pair : pairs) {
    const TurnedGlyph turned = TurnGlyph(pair.from, pair.turn);
    EXPECT_EQ(turned.glyph, pair.to) << static_cast<int>(pair.turn) << " " << static_cast<int>(pair.from);
    EXPECT_TRUE(turned.exact) << static_cast<int>(pair.from);
  }
}

TEST(GlyphMirrorTest, ShadesAndFullBlocksStayAndGlyphsWithoutImagesAreMarked) {
  for (int same : {0xB0, 0xB1, 0xB2, 0xDB, 0x20})
    for (GlyphTurn turn : {GlyphTurn::kFlop, GlyphTurn::kFlip, GlyphTurn::kTurnLeft, GlyphTurn::kTurnRight}) {
      const TurnedGlyph turned = TurnGlyph(static_cast<uint8_t>(same), turn);
      EXPECT_EQ(turned.glyph, same);
      EXPECT_TRUE(turned.exact);
    }
  for (char alone : {'R', 'F', 'a', '7'}) {
    const TurnedGlyph turned = TurnGlyph(static_cast<uint8_t>(alone), GlyphTurn::kFlop);
    EXPECT_EQ(turned.glyph, static_cast<uint8_t>(alone));
    EXPECT_FALSE(turned.exact);
  }
}

// Over all 256 codes: a flop or flip of an exact answer undoes itself, a left turn undoes a right
// one, four quarter turns give the glyph back, and 180 degrees either way is the same.
TEST(GlyphMirrorTest, TurningBackGivesEveryExactGlyphAgain) {
  for (int code = 0; code < 256; ++code) {
    const auto glyph = static_cast<uint8_t>(code);
    for (GlyphTurn turn : {GlyphTurn::kFlop, GlyphTurn::kFlip}) {
      const TurnedGlyph once = TurnGlyph(glyph, turn);
      if (!once.exact) continue;
      const TurnedGlyph twice = TurnGlyph(once.glyph, turn);
      EXPECT_TRUE(twice.exact) << code;
      EXPECT_EQ(twice.glyph, glyph) << code << " turn " << static_cast<int>(turn);
    }
    const TurnedGlyph left = TurnGlyph(glyph, GlyphTurn::kTurnLeft);
    if (left.exact) {
      EXPECT_EQ(TurnGlyph(left.glyph, GlyphTurn::kTurnRight).glyph, glyph) << code;
      uint8_t turned = glyph;
      for (int k = 0; k < 4; ++k) turned = TurnGlyph(turned, GlyphTurn::kTurnLeft).glyph;
      EXPECT_EQ(turned, glyph) << code;
    }
    const TurnedGlyph right = TurnGlyph(glyph, GlyphTurn::kTurnRight);
    if (right.exact) {
      EXPECT_EQ(TurnGlyph(right.glyph, GlyphTurn::kTurnLeft).glyph, glyph) << code;
    }
  }
}

// Every box-drawing glyph (0xB3-0xDA) has an exact image under every turn.
TEST(GlyphMirrorTest, EveryBoxGlyphHasAnExactImage) {
  for (int code = 0xB3; code <= 0xDA; ++code)
    for (GlyphTurn turn : {GlyphTurn::kFlop, GlyphTurn::kFlip, GlyphTurn::kTurnLeft, GlyphTurn::kTurnRight}) {
      const TurnedGlyph turned = TurnGlyph(static_cast<uint8_t>(code), turn);
      EXPECT_TRUE(turned.exact) << code;
      EXPECT_GE(turned.glyph, 0xB3);
      EXPECT_LE(turned.glyph, 0xDA);
    }
}

}  // namespace
}  // namespace tessalum::test
