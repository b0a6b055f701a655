// The mirror images and quarter turns of code page 437 glyphs, one table for every part that turns
// pictures (render's transforms, the editor's mirror keys). A box-drawing glyph is turned by its
// arms (up, right, down, left, each none, single or double), so every corner, junction and line,
// single, double or mixed, goes to the glyph drawn the other way; half blocks, arrows, brackets and
// a few letters have their pairs; a glyph that looks the same turned is its own image. Any other
// glyph has no true image in code page 437 and stays itself, marked not exact.
// Invariant: for an exact answer, turning back gives the glyph again (kFlop and kFlip undo
// themselves, kTurnLeft and kTurnRight undo each other). 180 degrees is kFlip then kFlop.
#pragma once

#include <cstdint>

namespace tessalum {

enum class GlyphTurn {
  kFlop,  // left-right
  kFlip,  // upside down
  kTurnLeft,
  kTurnRight,
};

struct TurnedGlyph {
  uint8_t glyph;
  bool exact;  // false: code page 437 has no true image, glyph is the nearest (the glyph itself)
};

TurnedGlyph TurnGlyph(uint8_t glyph, GlyphTurn turn);

}  // namespace tessalum
