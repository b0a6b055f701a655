// Laying a text out in a font's glyphs, one line of glyphs at a time: the text comes in pieces, and
// each line of glyphs (a row of items, a glyph or a space, that stand side by side with the spacing
// between every two neighbours) goes to a GlyphLineSink as soon as it is complete and is then
// forgotten, so only the line being filled is held, whatever the text's length. A newline starts a
// new line of glyphs (one that ends the text adds none), a TAB is a space. With a width limit the
// words of a line are wrapped onto further lines so that none is wider than the limit; the spaces at
// a break are dropped; a word wider than the limit is broken between its glyphs, and a single glyph
// wider than it stands alone. Without a limit a line of glyphs is broken between its glyphs once it
// would pass kMostLineCells, so that the line held, and with it the memory, stays bounded whatever
// the text. A character the font lacks stops the layout, or is left out when missing characters are
// skipped. A font printed right to left has each line of glyphs reversed once it is wrapped.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "formats/glyph_font.h"

namespace tessalum {

// The widest a line of glyphs gets without a width limit (the widest limit --width takes).
inline constexpr int64_t kMostLineCells = 1000000;

struct LineItem {
  const Glyph* glyph = nullptr;  // nothing for a space
  int width = 0;
  const Glyph* spaceGlyph = nullptr;  // what a space shows: the font's space glyph, or blanks
};
using GlyphLine = std::vector<LineItem>;

struct LayoutSettings {
  int spacing = 1;
  int spaceWidth = 0;
  const Glyph* spaceGlyph = nullptr;  // a space shows it, when it is spaceWidth wide
  std::optional<int> widthLimit;
  bool skipMissing = false;
  // Each line reversed; with a width limit, moved against it by a leading space (as figlet justifies
  // such a font), unless it is already closer to it than the spacing the space would bring.
  bool rightToLeft = false;
};

struct MissingCharacter {
  char32_t character = 0;
  bool inCharacterSet = false;  // a character a font may hold, but this one does not store it
};

// Where the lines of glyphs go: each is drawn (or kept) by the sink while it is handed over, and
// gone once TakeLine returns. False stops the layout (the sink can take no more).
class GlyphLineSink {
 public:
  virtual ~GlyphLineSink() = default;
  virtual bool TakeLine(const GlyphLine& line) = 0;
};

class TextLayout {
 public:
  TextLayout(const GlyphFont& font, const LayoutSettings& settings, GlyphLineSink& sink);

  // The next characters of the text. False once the layout has stopped: at a character the font
  // lacks (Missing() names it) or because the sink took no more.
  bool Add(std::u32string_view characters);
  // The end of the text: the line being filled goes to the sink. False when the layout has stopped.
  bool Finish();
  const std::optional<MissingCharacter>& Missing() const { return missing_; }

 private:
  void AddCharacter(char32_t character);
  void AddGlyph(const LineItem& item);
  void EndWord();
  void EndTextLine();
  void PlaceBroken(const LineItem& item);
  void Emit();

  const GlyphFont& font_;
  LayoutSettings settings_;
  GlyphLineSink& sink_;
  LineItem space_;              // the item a space or TAB becomes
  bool lineOpen_ = false;       // a line of the text has started and not yet ended
  bool emittedOfLine_ = false;  // a line of glyphs of the current text line went to the sink
  bool stopped_ = false;
  std::optional<MissingCharacter> missing_;
  // The line being filled and its width.
  GlyphLine line_;
  int64_t width_ = 0;
  // With a width limit: the spaces and the word that have come after the line being filled, not yet
  // placed; a word that has grown wider than the limit is broken onto lines as its glyphs come.
  int64_t gapSpaces_ = 0;
  GlyphLine word_;
  int64_t wordWidth_ = 0;
  bool breakingWord_ = false;
};

// The first character of text that the font lacks (never one when they are skipped), so that a text
// held whole is refused before anything of it is printed.
std::optional<MissingCharacter> FirstMissing(const GlyphFont& font, std::u32string_view text, const LayoutSettings& settings);

// The columns a line of glyphs takes.
int64_t LineWidth(const GlyphLine& line, int spacing);

}  // namespace tessalum
