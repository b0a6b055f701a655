// The tables of mirror images: box glyphs by their arms, explicit pairs and cycles, and the glyphs
// that are their own images.
#include "common/glyph_mirror.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace tessalum {

namespace {

// The weight of each arm of a box-drawing glyph: 0 none, 1 single, 2 double.
struct Arms {
  uint8_t up, right, down, left;
  bool operator==(const Arms&) const = default;
};

struct BoxGlyph {
  uint8_t code;
  Arms arms;
};

constexpr std::array<BoxGlyph, 40> kBoxGlyphs = {{
    {0xB3, {1, 0, 1, 0}},
    {0xB4, {1, 0, 1, 1}},
    {0xB5, {1, 0, 1, 2}},
    {0xB6, {2, 0, 2, 1}},
    {0xB7, {0, 0, 2, 1}},
    {0xB8, {0, 0, 1, 2}},
    {0xB9, {2, 0, 2, 2}},
    {0xBA, {2, 0, 2, 0}},
    {0xBB, {0, 0, 2, 2}},
    {0xBC, {2, 0, 0, 2}},
    {0xBD, {2, 0, 0, 1}},
    {0xBE, {1, 0, 0, 2}},
    {0xBF, {0, 0, 1, 1}},
    {0xC0, {1, 1, 0, 0}},
    {0xC1, {1, 1, 0, 1}},
    {0xC2, {0, 1, 1, 1}},
    {0xC3, {1, 1, 1, 0}},
    {0xC4, {0, 1, 0, 1}},
    {0xC5, {1, 1, 1, 1}},
    {0xC6, {1, 2, 1, 0}},
    {0xC7, {2, 1, 2, 0}},
    {0xC8, {2, 2, 0, 0}},
    {0xC9, {0, 2, 2, 0}},
    {0xCA, {2, 2, 0, 2}},
    {0xCB, {0, 2, 2, 2}},
    {0xCC, {2, 2, 2, 0}},
    {0xCD, {0, 2, 0, 2}},
    {0xCE, {2, 2, 2, 2}},
    {0xCF, {1, 2, 0, 2}},
    {0xD0, {2, 1, 0, 1}},
    {0xD1, {0, 2, 1, 2}},
    {0xD2, {0, 1, 2, 1}},
    {0xD3, {2, 1, 0, 0}},
    {0xD4, {1, 2, 0, 0}},
    {0xD5, {0, 2, 1, 0}},
    {0xD6, {0, 1, 2, 0}},
    {0xD7, {2, 1, 2, 1}},
    {0xD8, {1, 2, 1, 2}},
    {0xD9, {1, 0, 0, 1}},
    {0xDA, {0, 1, 1, 0}},
}};

Arms Turned(Arms a, GlyphTurn turn) {
  switch (turn) {
    case GlyphTurn::kFlop: return {a.up, a.left, a.down, a.right};
    case GlyphTurn::kFlip: return {a.down, a.right, a.up, a.left};
    // A quarter turn to the left takes the right arm up, the up arm left, and so on.
    case GlyphTurn::kTurnLeft: return {a.right, a.down, a.left, a.up};
    case GlyphTurn::kTurnRight: return {a.left, a.up, a.right, a.down};
  }
  return a;
}

std::optional<uint8_t> TurnedBox(uint8_t code, GlyphTurn turn) {
  for (const BoxGlyph& box : kBoxGlyphs) {
    if (box.code != code) continue;
    const Arms want = Turned(box.arms, turn);
    for (const BoxGlyph& other : kBoxGlyphs)
      if (other.arms == want) return other.code;
  }
  return std::nullopt;
}

// Pairs that swap under a flop or a flip.
constexpr std::array<std::pair<uint8_t, uint8_t>, 12> kFlopPairs = {{
    {'(', ')'},
    {'[', ']'},
    {'{', '}'},
    {'<', '>'},
    {'/', '\\'},
    {'b', 'd'},
    {'p', 'q'},
    {0x10, 0x11},  // ► ◄
    {0x1A, 0x1B},  // → ←
    {0xAE, 0xAF},  // « »
    {0xA9, 0xAA},  // ⌐ ¬
    {0xDD, 0xDE},  // ▌ ▐
}};

constexpr std::array<std::pair<uint8_t, uint8_t>, 12> kFlipPairs = {{
    {'/', '\\'},
    {'b', 'p'},
    {'d', 'q'},
    {'M', 'W'},
    {'u', 'n'},
    {'^', 'v'},
    {'!', 0xAD},   // ¡
    {'?', 0xA8},   // ¿
    {0x18, 0x19},  // ↑ ↓
    {0x1E, 0x1F},  // ▲ ▼
    {0xDF, 0xDC},  // ▀ ▄
    {0xF4, 0xF5},  // ⌠ ⌡
}};

// Cycles of quarter turns to the left: each glyph turned left is the next one.
constexpr std::array<std::array<uint8_t, 4>, 4> kLeftCycles = {{
    {0x18, 0x1B, 0x19, 0x1A},  // ↑ ← ↓ →
    {0x1E, 0x11, 0x1F, 0x10},  // ▲ ◄ ▼ ►
    {'^', '<', 'v', '>'},
    {0xDF, 0xDD, 0xDC, 0xDE},  // ▀ ▌ ▄ ▐
}};
// Glyphs a quarter turn either way takes to each other.
constexpr std::array<std::pair<uint8_t, uint8_t>, 4> kTurnPairs = {{
    {'|', '-'},
    {'/', '\\'},
    {0x12, 0x1D},  // ↕ ↔
    {'N', 'Z'},
}};

// Glyphs that look the same flopped, flipped or turned.
constexpr std::string_view kFlopSame =
    " !\"'*+-.:=^_|08AHIMOTUVWXYilmnouvwx#"
    "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0F\x12\x13\x18\x19\x1E\x1F\x7F"
    "\xB0\xB1\xB2\xDB\xDC\xDF\xE8\xE9\xEA\xEF\xF0\xF1\xF6\xF7\xF8\xF9\xFA\xFE\xFF";
constexpr std::string_view kFlipSame =
    " -=+*:BCDEHIKOX038xo|#"
    "\x07\x08\x09\x0A\x0F\x10\x11\x1A\x1B\x1D"
    "\xB0\xB1\xB2\xDB\xDD\xDE\xE8\xE9\xF0\xF6\xF7\xF9\xFA\xFE\xFF";
constexpr std::string_view kTurnSame = " +*#oxX\x07\x09\x0F\xB0\xB1\xB2\xDB\xF9\xFA\xFE\xFF";

bool In(std::string_view set, uint8_t code) {
  // A NUL is a blank cell like the space: its own image under every turn.
  return code == 0 || set.find(static_cast<char>(code)) != std::string_view::npos;
}

template <std::size_t N>
std::optional<uint8_t> Paired(const std::array<std::pair<uint8_t, uint8_t>, N>& pairs, uint8_t code) {
  for (const auto& [a, b] : pairs) {
    if (code == a) return b;
    if (code == b) return a;
  }
  return std::nullopt;
}

std::optional<uint8_t> Cycled(uint8_t code, int step) {
  for (const auto& cycle : kLeftCycles)
    for (std::size_t k = 0; k < cycle.size(); ++k)
      if (cycle[k] == code) return cycle[(k + cycle.size() + static_cast<std::size_t>(step)) % cycle.size()];
  return std::nullopt;
}

std::optional<uint8_t> TurnedOther(uint8_t code, GlyphTurn turn) {
  switch (turn) {
    case GlyphTurn::kFlop:
      if (In(kFlopSame, code)) return code;
      return Paired(kFlopPairs, code);
    case GlyphTurn::kFlip:
      if (In(kFlipSame, code)) return code;
      return Paired(kFlipPairs, code);
    case GlyphTurn::kTurnLeft:
    case GlyphTurn::kTurnRight:
      if (In(kTurnSame, code)) return code;
      if (std::optional<uint8_t> next = Cycled(code, turn == GlyphTurn::kTurnLeft ? 1 : 3)) return next;
      return Paired(kTurnPairs, code);
  }
  return std::nullopt;
}

}  // namespace

TurnedGlyph TurnGlyph(uint8_t glyph, GlyphTurn turn) {
  if (std::optional<uint8_t> box = TurnedBox(glyph, turn)) return {*box, true};
  if (std::optional<uint8_t> other = TurnedOther(glyph, turn)) return {*other, true};
  return {glyph, false};
}

}  // namespace tessalum
