// The render options that draw an imported font as the font it came from draws itself. A font file
// keeps each glyph's visible columns, not the blank margins the source gave it: render sets the
// visible parts of two letters its spacing apart, the source sets whole glyphs its own spacing
// apart. When every glyph has the same left and the same right margin, the margins go into the
// spacing and the space; when the glyphs differ in margins but are all one width, render's fixed
// width draws them; otherwise no options draw every glyph so, and the characters whose margins
// differ from the most common ones are named with the columns by which they are drawn differently.
// A glyph that shows nothing is all margin, kept by a font file with no width. Only glyphs kept
// whole count: a glyph cut to 14 x 16 is named as cut.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/glyph_font.h"

namespace tessalum {

// A character drawn differently from the source: its advance (glyph plus margins) differs by
// narrower columns (negative: wider), or, when that is 0, it stands shifted columns to the right.
struct MarginDifference {
  char32_t character = 0;
  int narrower = 0;
  int shifted = 0;
  bool operator==(const MarginDifference&) const = default;
};

struct DrawingOptions {
  int spacing = 1;                // --spacing
  int spaceWidth = 0;             // --space
  std::optional<int> fixedWidth;  // --fixed=N
  bool spacingNamed = false;      // render would not use spacing by itself
  bool spaceNamed = false;        // nor that space width
  int spaceWider = 0;             // columns the space is drawn wider: the source's is narrower than the margins beside it
  bool spaceShows = false;        // the source's space has a glyph that shows something
  std::vector<MarginDifference> differences;
  // The options render needs, " --spacing 0 --space 7" (empty when its defaults draw the font so).
  std::string Options() const;
};

// source: the font as read, at its full size; kept: the glyphs a font file keeps of it (each at the
// top left of its image). cut: the characters cut to 14 x 16, left out of the comparison.
DrawingOptions DrawingOptionsOf(const GlyphFont& source, const GlyphFont& kept, const std::vector<char32_t>& cut);

}  // namespace tessalum
