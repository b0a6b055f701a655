// Frame differences as terminal bytes.
#include "platform/terminal/frame_encoder.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/text/code_page_437.h"
#include "platform/text/utf8.h"

namespace tessalum {

namespace {

// Compares each new frame with the copy of the last one and appends the bytes for the cells that
// look different. The constructor works out style, glyph and pen strings for all 256 codes, so
// Encode mostly looks things up: MoveTo brings the cursor to a run of changed cells, SetPen sets
// its style, and the glyphs follow. Each step updates the recorded cursor and pen, and the next
// choice rests on them, so the output must reach the terminal whole and in order. If it does not,
// Invalidate is needed before the next Encode.
constexpr size_t kNoWay = std::numeric_limits<size_t>::max();
constexpr int kLongestGapRewrite = 8;

bool IsBottomRight(int row, int column) { return row == kFrameRows - 1 && column == kFrameColumns - 1; }

// Rows are compared as bytes.
static_assert(sizeof(FrameCell) == 2 && std::is_trivially_copyable_v<FrameCell>);

// A style as a key for ordered lookups: equal keys, equal styles.
auto StyleKey(const CellStyle& style) {
  return std::tuple(style.foreground, style.background, style.bold, style.blink, style.underline, style.reverse,
                    style.invisible);
}

bool SameRow(const ScreenFrame& a, const ScreenFrame& b, int row) {
  return std::memcmp(&a.At(row, 0), &b.At(row, 0), sizeof(FrameCell) * kFrameColumns) == 0;
}

}  // namespace

std::string GlyphUtf8(uint8_t code) { return Utf8(Cp437ToUnicode(code)); }

FrameEncoder::FrameEncoder(TerminalStrings strings, ColourDepth depth) : strings_(std::move(strings)) {
  auto colour = [](const std::map<int, std::string>& table, int number) {
    const auto found = table.find(number);
    // A colour the terminal has no string for becomes empty, and the pen then keeps the colour it
    // had.
    return found != table.end() ? found->second : std::string();
  };
  std::map<decltype(StyleKey(CellStyle{})), uint8_t> firstWithStyle;
  std::map<std::string, uint8_t> firstWithGlyph;
  for (size_t code = 0; code < 256; ++code) {
    const CellStyle style = StyleForAttribute(static_cast<uint8_t>(code), depth);
    styles_[code] = style;
    glyphs_[code] = GlyphUtf8(static_cast<uint8_t>(code));
    // emplace leaves an existing entry alone, so the class is the lowest code with an equal style,
    // and comparing two bytes later stands in for comparing whole styles.
    styleClass_[code] = firstWithStyle.emplace(StyleKey(style), static_cast<uint8_t>(code)).first->second;
    glyphClass_[code] = firstWithGlyph.emplace(glyphs_[code], static_cast<uint8_t>(code)).first->second;
    blankWhenCleared_[code] = style == CellStyle{};
    blankGlyph_[code] = glyphs_[code] == " ";
    invisible_[code] = style.invisible;
    PackedGlyph& packed = packedGlyphs_[code];
    packed.size = static_cast<uint8_t>(std::min(glyphs_[code].size(), packed.bytes.size()));
    std::memcpy(packed.bytes.data(), glyphs_[code].data(), packed.size);
    if (blankWhenCleared_[code] && clearedClass_ < 0) clearedClass_ = static_cast<int>(code);
    PenText& text = penTexts_[code];
    text.foreground = colour(strings_.foreground, style.foreground);
    text.background = colour(strings_.background, style.background);
    // Starts with the reset parameter, so the differences from a default style follow it: bold
    // with "1" gives "0;1".
    text.whole = "0";
    AppendPenChanges(style, CellStyle{}, text, text.whole);
  }
}

// With shown_ empty the next Encode clears and sends everything; with pen_ empty SetPen resets
// before it relies on any difference.
void FrameEncoder::Invalidate() {
  shown_.reset();
  pen_.reset();
  penClass_ = -1;
  cursorRow_ = cursorColumn_ = -1;
  cursorLook_.reset();
}

void FrameEncoder::Encode(const ScreenFrame& frame, std::string& out) {
  const bool whole = !shown_;
  if (whole) {
    // The reset comes first because clearing uses the current pen. The clear also homes the
    // cursor, hence 0, 0 below.
    out += strings_.resetPen;
    out += strings_.clearScreen;
    pen_ = CellStyle{};
    penClass_ = clearedClass_;
    cursorRow_ = cursorColumn_ = 0;
  }
  for (int row = 0; row < kFrameRows; ++row) {
    if (!whole && SameRow(*shown_, frame, row)) continue;
    const auto needed = [&](int column) {
      const FrameCell& cell = frame.At(row, column);
      // A cleared cell already shows a blank in the default pen.
      if (whole) return !(blankWhenCleared_[cell.attribute] && (invisible_[cell.attribute] || blankGlyph_[cell.code]));
      return !Shows(shown_->At(row, column), cell);
    };
    int column = 0;
    while (column < kFrameColumns) {
      if (!needed(column)) {
        ++column;
        continue;
      }
      if (IsBottomRight(row, column) && strings_.bottomRightScrolls) {
        if (!strings_.autoMarginsOff.empty()) PutCell(frame, row, column, out);
        ++column;
        continue;
      }
      // A run of cells in one pen, each right after the other: one move, one pen change, glyphs.
      if (cursorRow_ != row || cursorColumn_ != column) MoveTo(frame, row, column, out);
      const uint8_t style = styleClass_[frame.At(row, column).attribute];
      if (penClass_ != style) SetPen(frame.At(row, column).attribute, out);
      // Four bytes are copied for each cell whatever the glyph's size, so the buffer must hold
      // four per cell.
      std::array<char, kFrameColumns * 4 + 4> run;
      size_t length = 0;
      const int first = column;
      while (column < kFrameColumns && styleClass_[frame.At(row, column).attribute] == style && needed(column) &&
             !(IsBottomRight(row, column) && strings_.bottomRightScrolls)) {
        const FrameCell& cell = frame.At(row, column);
        // Printing the real glyph of an invisible cell would reveal it, so a blank is sent.
        const PackedGlyph& glyph = packedGlyphs_[invisible_[cell.attribute] ? ' ' : cell.code];
        // Only glyph.size of the bytes count; the next glyph overwrites the rest, and append stops
        // at length.
        std::memcpy(run.data() + length, glyph.bytes.data(), glyph.bytes.size());
        length += glyph.size;
        ++column;
      }
      out.append(run.data(), length);
      // After the last column the cursor waits to wrap, or stands in the next column of a wider
      // terminal: either way the next move is absolute.
      cursorColumn_ += column - first;
      if (cursorColumn_ >= kFrameColumns) cursorRow_ = cursorColumn_ = -1;
    }
  }
  shown_ = frame;
  // Comes after the cells, so a move that reprints cells on its way finds them already as in the
  // frame.
  SetCursor(frame, out);
}

bool FrameEncoder::Shows(const FrameCell& shown, const FrameCell& cell) const {
  if (shown == cell) return true;
  // Different attribute bytes can still share a style, and different codes a glyph, such as codes
  // 0 and 32, which both show as a blank.
  if (styleClass_[shown.attribute] != styleClass_[cell.attribute]) return false;
  return invisible_[cell.attribute] || glyphClass_[shown.code] == glyphClass_[cell.code];
}

void FrameEncoder::EncodeMessage(std::string_view utf8, int columns, std::string& out) {
  Invalidate();
  out += strings_.resetPen;
  out += strings_.clearScreen;
  out += strings_.cursorHidden;
  int shown = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut never splits
    // one: with 2 columns, a two-byte character and a letter pass and the third character stops
    // the loop.
    const bool starts = (static_cast<uint8_t>(utf8[i]) & 0xC0) != 0x80;
    if (starts && ++shown > columns) break;
    out += utf8[i];
  }
  pen_ = CellStyle{};
  penClass_ = clearedClass_;
  cursorLook_ = CursorLook::kHidden;
}

void FrameEncoder::PutCell(const ScreenFrame& frame, int row, int column, std::string& out) {
  const FrameCell& cell = frame.At(row, column);
  const CellStyle& style = styles_[cell.attribute];
  MoveTo(frame, row, column, out);
  SetPen(cell.attribute, out);
  const std::string& glyph = style.invisible ? glyphs_[' '] : glyphs_[cell.code];
  if (IsBottomRight(row, column) && strings_.bottomRightScrolls) {
    out += strings_.autoMarginsOff;
    out += glyph;
    out += strings_.autoMarginsOn;
  } else {
    out += glyph;
  }
  // After the last column the cursor waits to wrap, or stands in the next column of a wider
  // terminal: either way the next move is absolute.
  if (++cursorColumn_ >= kFrameColumns) cursorRow_ = cursorColumn_ = -1;
}

// Bytes needed to reprint the cells from the first column up to but not including the last, or
// kNoWay when the gap is too long, the pen is unknown or a cell has another style.
size_t FrameEncoder::GapCost(const ScreenFrame& frame, int row, int from, int to) const {
  if (to - from > kLongestGapRewrite || !pen_) return kNoWay;
  size_t cost = 0;
  for (int column = from; column < to; ++column) {
    const FrameCell& cell = frame.At(row, column);
    const CellStyle& style = styles_[cell.attribute];
    if (!(style == *pen_)) return kNoWay;
    cost += style.invisible ? 1 : glyphs_[cell.code].size();
  }
  return cost;
}

void FrameEncoder::MoveTo(const ScreenFrame& frame, int row, int column, std::string& out) {
  if (cursorRow_ == row && cursorColumn_ == column) return;
  const std::string& absolute = strings_.moveTo[static_cast<size_t>(row * kFrameColumns + column)];
  if (cursorRow_ == row && cursorColumn_ >= 0 && column > cursorColumn_) {
    const int distance = column - cursorColumn_;
    // Rewriting the cells in between (unchanged, so the picture stays) can beat any motion.
    const size_t rewrite = GapCost(frame, row, cursorColumn_, column);
    // An empty string means there is no such motion; counted as zero bytes it would win over every
    // real move.
    const std::string* right = static_cast<size_t>(distance) < strings_.moveRight.size() &&
                                       !strings_.moveRight[static_cast<size_t>(distance)].empty()
                                   ? &strings_.moveRight[static_cast<size_t>(distance)]
                                   : nullptr;
    const size_t motion = right != nullptr && right->size() < absolute.size() ? right->size() : absolute.size();
    // On a tie the motion wins. Three plain ASCII cells cost 3 bytes and beat ESC [ 3 C, which
    // takes 4; five such cells would not.
    if (rewrite < motion) {
      for (int c = cursorColumn_; c < column; ++c) {
        const FrameCell& cell = frame.At(row, c);
        out += styles_[cell.attribute].invisible ? glyphs_[' '] : glyphs_[cell.code];
      }
    } else {
      out += right != nullptr && right->size() < absolute.size() ? *right : absolute;
    }
  } else {
    out += absolute;
  }
  cursorRow_ = row;
  cursorColumn_ = column;
}

// Appends to whatever parameters already holds, with ';' between entries: the constructor passes
// "0", SetPen an empty string. The numbers 22, 25, 24, 27, 39 and 49 are the standard SGR codes
// that undo one attribute or colour. Invisible is not compared, as such cells are drawn as blanks.
void FrameEncoder::AppendPenChanges(const CellStyle& style, const CellStyle& from, const PenText& text,
                                    std::string& parameters) const {
  auto add = [&](std::string_view parameter) {
    if (parameter.empty()) return;
    if (!parameters.empty()) parameters += ';';
    parameters += parameter;
  };
  if (style.bold != from.bold) add(style.bold ? std::string_view(strings_.bold) : "22");
  if (style.blink != from.blink) add(style.blink ? std::string_view(strings_.blink) : "25");
  if (style.underline != from.underline) add(style.underline ? std::string_view(strings_.underline) : "24");
  if (style.reverse != from.reverse) add(style.reverse ? std::string_view(strings_.reverse) : "27");
  if (style.foreground != from.foreground) add(style.foreground == kDefaultColour ? "39" : text.foreground);
  if (style.background != from.background) add(style.background == kDefaultColour ? "49" : text.background);
}

void FrameEncoder::SetPen(uint8_t attribute, std::string& out) {
  const CellStyle& style = styles_[attribute];
  penClass_ = styleClass_[attribute];
  if (pen_ && *pen_ == style) return;
  if (!pen_) {
    out += strings_.resetPen;
    pen_ = CellStyle{};
  }
  // Refers to pen_ itself, so pen_ may be replaced only at the end.
  const CellStyle& from = *pen_;
  const PenText& text = penTexts_[attribute];
  if (strings_.ansiPen) {
    // The changes from the current pen, or a reset and the new pen whole, whichever is shorter.
    scratch_.clear();
    AppendPenChanges(style, from, text, scratch_);
    // Going from bold, blinking and underlined to a plain default pen costs "22;25;24" against
    // "0", so the reset wins. On a tie the changes are sent.
    const std::string& parameters = text.whole.size() < scratch_.size() ? text.whole : scratch_;
    // Styles can differ with nothing to send, for example only in invisible; ESC [ m with no
    // parameters would reset the whole pen.
    if (!parameters.empty()) {
      out += "\x1b[";
      out += parameters;
      out += 'm';
    }
  } else {
    // Without ANSI pens an attribute is switched off only by resetting them all.
    CellStyle base = from;
    const bool turnsOff = (from.bold && !style.bold) || (from.blink && !style.blink) ||
                          (from.underline && !style.underline) || (from.reverse && !style.reverse) ||
                          (style.foreground == kDefaultColour && from.foreground != kDefaultColour) ||
                          (style.background == kDefaultColour && from.background != kDefaultColour);
    // After a reset the parts that stay must be sent again, so base becomes the default style:
    // bold red to plain red sends the reset, then red.
    if (turnsOff) {
      out += strings_.resetPen;
      base = CellStyle{};
    }
    if (style.bold && !base.bold) out += strings_.bold;
    if (style.blink && !base.blink) out += strings_.blink;
    if (style.underline && !base.underline) out += strings_.underline;
    if (style.reverse && !base.reverse) out += strings_.reverse;
    if (style.foreground != base.foreground && style.foreground != kDefaultColour) out += text.foreground;
    if (style.background != base.background && style.background != kDefaultColour) out += text.background;
  }
  pen_ = style;
}

void FrameEncoder::SetCursor(const ScreenFrame& frame, std::string& out) {
  if (frame.cursor == CursorLook::kHidden) {
    if (cursorLook_ != CursorLook::kHidden) out += strings_.cursorHidden;
    cursorLook_ = CursorLook::kHidden;
    return;
  }
  // The cursor is placed before it is made visible, so it does not flash up at the old position.
  MoveTo(frame, frame.cursorRow, frame.cursorColumn, out);
  if (cursorLook_ != frame.cursor)
    out += frame.cursor == CursorLook::kUnderline ? strings_.cursorUnderline : strings_.cursorBlock;
  cursorLook_ = frame.cursor;
}

}  // namespace tessalum
