// A text laid out in a FIGlet font as FIGlet lays it out: characters are added to the output line
// (cli/figlet_line.h) until one does not fit in the width less one column; then the line breaks at
// its last run of spaces when it has one after a word (the word being laid out moves to the next
// line, the spaces between are dropped), else before the character, which starts the next line;
// spaces that would open a line after a break are dropped. A glyph wider than the whole width
// stands alone on a line, cut to the width. A newline ends the line; one that ends the text adds
// none. Each finished line is handed on at once as a rectangle of cells, its hardblanks blank,
// justified within the width (left, centred or right; the default is right for right-to-left
// printing), so that a long text never needs more than one line in memory. In paragraph mode a
// newline that neither follows a newline nor comes before a space or a newline is a space.
// A width of 1 puts each glyph on a line of its own, uncut.
// Laid out as toilet lays out its fonts instead, a line breaks before any character whose whole
// glyph would reach past the width, spaces included, and no line is justified.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "formats/figlet_layout.h"
#include "formats/glyph_cut.h"

namespace tessalum {

enum class Justify {
  kAuto,  // left, or right when printed right to left
  kLeft,
  kCentre,
  kRight,
};

struct FigletTextSettings {
  int height = 0;
  FigletAxis horizontal;
  bool rightToLeft = false;
  int64_t width = 80;
  Justify justify = Justify::kAuto;
  bool paragraphs = false;
  bool toiletWrap = false;
  int gap = 0;  // blank columns kept between fitted glyphs
};

// The glyph of a character, its hardblanks kHardblankCell; nothing for one the font lacks (which
// is left out).
using FigletGlyphs = std::function<const Glyph*(char32_t)>;
using FigletLineSink = std::function<void(const Glyph&)>;

class FigletWriter;

// Paragraph mode for a text that comes in pieces, as figlet -p has it: a newline that follows no
// line end becomes a space unless a blank or another line end comes next (one that ends the text
// becomes a space too). A newline waits for the character after it.
class ParagraphJoiner {
 public:
  // The characters that are ready once characters are added.
  std::u32string Add(std::u32string_view characters);
  // What is left at the text's end.
  std::u32string Finish();

 private:
  bool afterNewline_ = false;
  bool pending_ = false;
};

// The layout of a text that comes in pieces; each line goes to the sink once it is complete.
class FigletTextLayout {
 public:
  FigletTextLayout(const FigletGlyphs& glyphs, const FigletTextSettings& settings, const FigletLineSink& sink);
  ~FigletTextLayout();
  void Add(std::u32string_view characters);
  // The end of the text: the line being filled goes to the sink.
  void Finish();

 private:
  std::unique_ptr<FigletWriter> writer_;
  bool paragraphs_ = false;
  ParagraphJoiner joiner_;
};

}  // namespace tessalum
