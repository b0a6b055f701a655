// The FIGlet smushing rules: what one cell shows where two glyphs (or two lines of glyphs) overlap
// by one cell. A blank gives way to the other cell; two visible cells smush by the universal rule
// (the later glyph's cell wins, a hardblank giving way to a visible cell) when the axis has no
// rules, else by the first of its controlled rules that applies, or not at all. A hardblank is the
// cell kHardblankCell, which only the layout's glyphs hold: it is drawn blank, but is visible to
// fitting and smushing side by side (above one another it is a blank).
#pragma once

#include <cstdint>
#include <optional>

#include "formats/figlet_layout.h"

namespace tessalum {

// A cell no font's glyph holds (attribute 0xFF over code 0xFF), standing for a hardblank.
inline constexpr uint16_t kHardblankCell = 0xFFFF;

// A blank cell for layout: code 0, 32 or 255 on black, and not a hardblank.
bool LayoutBlank(uint16_t cell);

// Side by side: left belongs to the earlier glyph unless laterOnLeft (right-to-left printing, where
// the later glyph stands on the left). Nothing when the cells do not smush.
std::optional<uint16_t> SmushSideBySide(uint16_t left, uint16_t right, const FigletAxis& axis, bool laterOnLeft);

// One above the other: above belongs to the earlier line of glyphs.
std::optional<uint16_t> SmushStacked(uint16_t above, uint16_t below, const FigletAxis& axis);

}  // namespace tessalum
