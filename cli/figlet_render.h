// Drawing a text in a FIGlet or TOIlet font as figlet draws it: the font's own horizontal layout,
// or the one the options choose, each line of the output drawn as soon as it is laid out. The
// layout's glyphs are the font's with their hardblanks marked, made once for each character used.
#pragma once

#include <map>
#include <string_view>

#include "cli/figlet_text.h"
#include "formats/glyph_font.h"

namespace tessalum {

// How glyphs meet, as figlet's -s (the font's own), -W, -k, -S and -o choose it.
enum class LayoutChoice {
  kFont,
  kFull,
  kFitting,
  kSmushing,  // smushing even where the font fits or is full width, by the font's rules
  kOverlap,   // universal smushing
};

// The axis the choice gives a font whose own horizontal layout is font.
FigletAxis ChosenAxis(const FigletAxis& font, LayoutChoice choice);

// The glyphs of a font as the layout takes them, each as tall as the font (blank rows below).
class FigletGlyphCache {
 public:
  // blankSpace: a space the font lacks is a glyph of hardblanks so wide, kept whole when fitted.
  explicit FigletGlyphCache(const GlyphFont& font, int blankSpace = 0) : font_(font), blankSpace_(blankSpace) {}
  // The glyph of character, its hardblanks kHardblankCell; nothing when the font lacks it.
  const Glyph* Find(char32_t character);

 private:
  const GlyphFont& font_;
  int blankSpace_ = 0;
  std::map<char32_t, Glyph> made_;
};

}  // namespace tessalum
