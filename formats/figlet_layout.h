// How a FIGlet font's glyphs meet: side by side (horizontal) and one line of glyphs above the next
// (vertical), each at full width (or height), fitted until they touch, or smushed one column (or
// row) further by the universal rule or by the controlled rules the font chooses; and the
// hardblank, the character that is drawn blank but keeps glyphs apart. Decoded from the header's
// old layout (-1 full width, 0 fitting, 1-63 smushing by those rules) and full layout (rules 1-6 in
// bits 0-5, 64 fitting, 128 smushing, vertical rules 1-5 in bits 8-12, 8192 fitting, 16384
// smushing), and encoded back to both, or to the old layout alone for universal smushing at full
// height. Invariant: no rule bits means universal smushing when smushing; the rules are kept
// whatever the default fit, as the full layout keeps them.
#pragma once

#include <cstdint>
#include <optional>

namespace tessalum {

enum class FigletFit {
  kFull,
  kFitting,
  kSmushing,
};

struct FigletAxis {
  FigletFit fit = FigletFit::kFull;
  uint8_t rules = 0;  // bit k set: controlled rule k + 1; none: universal smushing

  bool Universal() const { return rules == 0; }
  bool Has(int rule) const { return rule >= 1 && rule <= 8 && (rules >> (rule - 1) & 1) != 0; }
  bool operator==(const FigletAxis&) const = default;
};

struct FigletLayout {
  FigletAxis horizontal;  // rules 1-6: equal, underscore, hierarchy, opposite pair, big X, hardblank
  FigletAxis vertical;    // rules 1-5: equal, underscore, hierarchy, horizontal line, vertical line
  char32_t hardblank = U'$';
  bool operator==(const FigletLayout&) const = default;
};

// The layout a header gives: its full layout when it has one, else what its old layout says as
// figlet reads it (rules 1-5; the vertical axis at full height).
FigletLayout DecodeFigletLayout(int oldLayout, std::optional<int> fullLayout, char32_t hardblank);

struct FigletLayoutFields {
  int oldLayout = -1;
  std::optional<int> fullLayout = 0;  // none: the header gives the old layout alone
  bool operator==(const FigletLayoutFields&) const = default;
};

// The header's two fields for layout, consistent with each other; universal smushing at full
// height is the old layout 32 alone, the one way figlet and toilet both draw it.
FigletLayoutFields EncodeFigletLayout(const FigletLayout& layout);

}  // namespace tessalum
