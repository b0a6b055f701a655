// The frame encoder, checked by replaying its bytes on a small model of an ANSI terminal: after any
// series of frames the model shows exactly the last frame (glyph and pen of every cell, cursor), no
// write ever wraps or scrolls, unchanged frames cost nothing, and a change costs only its cells.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/terminal/frame_encoder.h"

namespace tessalum {
namespace {

// Expanded strings of an xterm-like terminal; with ansiPen off the pen parts are whole sequences.
TerminalStrings FakeStrings(bool ansiPen, ColourDepth depth) {
  TerminalStrings s;
  // Filled row by row, so a cell's string sits at row * kFrameColumns + column. The terminal
  // counts from 1: cell 12,40 gets ESC[13;41H.
  for (int row = 0; row < kFrameRows; ++row)
    for (int column = 0; column < kFrameColumns; ++column)
      s.moveTo.push_back("\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H");
  // Slot n moves n columns to the right; slot 0 stays empty, hence the one extra.
  s.moveRight.resize(kFrameColumns + 1);
  for (int n = 1; n <= kFrameColumns; ++n) s.moveRight[static_cast<size_t>(n)] = "\x1b[" + std::to_string(n) + "C";
  s.clearScreen = "\x1b[H\x1b[2J";
  s.resetPen = "\x1b(B\x1b[m";
  s.ansiPen = ansiPen;
  // With ansiPen on, a part is just its number, so that several can share one sequence such as
  // ESC[25;44m. With it off, each part must work when sent alone.
  auto part = [&](const std::string& parameters) { return ansiPen ? parameters : "\x1b[" + parameters + "m"; };
  s.bold = part("1");
  s.blink = part("5");
  s.underline = part("4");
  s.reverse = part("7");
  // Going through all 256 attributes gives a string to each colour StyleForAttribute can yield at
  // this depth. Many attributes share a colour and simply store the same string again; the default
  // colour gets none.
  for (int attribute = 0; attribute < 256; ++attribute) {
    const CellStyle style = StyleForAttribute(static_cast<uint8_t>(attribute), depth);
    // With base 30, colour 4 gives 34, colour 12 gives 94 and colour 200 gives 38;5;200. With base
    // 40 the same colours give 44, 104 and 48;5;200.
    auto colour = [&](int base, int number) {
      if (number < 8) return std::to_string(base + number);
      if (number < 16) return std::to_string(base + 60 + number - 8);
      return std::to_string(base + 8) + ";5;" + std::to_string(number);
    };
    if (style.foreground != kDefaultColour) s.foreground[style.foreground] = part(colour(30, style.foreground));
    if (style.background != kDefaultColour) s.background[style.background] = part(colour(40, style.background));
  }
  s.cursorHidden = "\x1b[?25l";
  // The digit before the q is what the model keeps as cursorShape: 3 for the underline here, 1 for
  // the block below. ExpectShows relies on these two numbers.
  s.cursorUnderline = "\x1b[?25h\x1b[3 q";
  s.cursorBlock = "\x1b[?25h\x1b[1 q";
  return s;
}

// The pen here never has invisible set, since no sequence the model accepts does that; ExpectShows
// clears the flag before comparing.
struct ModelCell {
  char32_t glyph = U' ';
  CellStyle pen;
};

// An ANSI terminal of 25 x 80 that understands what the fake strings send and fails on anything
// else. With lateWrap (xenl) a write in the last column waits to wrap; without it the cursor wraps
// at once, and at the bottom right that scrolls the screen.
class ModelTerminal {
 public:
  explicit ModelTerminal(bool lateWrap = true) : lateWrap_(lateWrap), cells_(kFrameCells) {}

  // Goes by the first byte of what is left: ESC starts a sequence, other bytes below 0x20 fail the
  // test, and the rest is UTF-8 text. Escape and Text return the index after what they consumed,
  // so the loop keeps moving even after a failure.
  void Feed(const std::string& bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
      const auto byte = static_cast<uint8_t>(bytes[i]);
      if (byte == 0x1B) {
        i = Escape(bytes, i);
      } else if (byte < 0x20) {
        ADD_FAILURE() << "control byte " << int{byte};
        ++i;
      } else {
        i = Text(bytes, i);
      }
    }
  }

  const ModelCell& At(int row, int column) const { return cells_[static_cast<size_t>(row * kFrameColumns + column)]; }
  // Counted from 0, unlike the positions in the sequences.
  int row = 0, column = 0;
  bool cursorVisible = true;
  int cursorShape = 0;

 private:
  size_t Escape(const std::string& bytes, size_t i) {
    // The character set choice is accepted and changes nothing in the model.
    if (bytes.compare(i, 3, "\x1b(B") == 0) return i + 3;
    if (bytes.compare(i, 2, "\x1b[") != 0) {
      ADD_FAILURE() << "escape " << bytes.substr(i, 4);
      return i + 1;
    }
    // Parameters run up to the first byte in 0x40..0x7E, which names the command.
    size_t end = i + 2;
    while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) ++end;
    const std::string body = bytes.substr(i + 2, end - i - 2);
    // A sequence cut off by the end of the bytes gets a question mark as its command, which Csi
    // has no case for, so it ends as a failure.
    const char final = end < bytes.size() ? bytes[end] : '?';
    Csi(body, final);
    return end + 1;
  }

  // Splits at semicolons and reads an empty field as 0, so 1;;3 gives 1, 0, 3. Empty text gives a
  // single 0, which makes ESC[m a pen reset and lets callers use n[0] without a check.
  static std::vector<int> Numbers(const std::string& text) {
    std::vector<int> numbers;
    size_t start = 0;
    while (start <= text.size()) {
      size_t stop = text.find(';', start);
      if (stop == std::string::npos) stop = text.size();
      numbers.push_back(stop > start ? std::stoi(text.substr(start, stop - start)) : 0);
      start = stop + 1;
    }
    return numbers;
  }

  void Csi(const std::string& body, char final) {
    // The private modes and the cursor shape are dealt with before Numbers is called, because stoi
    // throws on a field that starts with a question mark.
    if (body == "?25" && (final == 'h' || final == 'l')) {
      cursorVisible = final == 'h';
      return;
    }
    if (body == "?7" && (final == 'h' || final == 'l')) {
      autoWrap_ = final == 'h';
      return;
    }
    if (body.size() == 2 && body[1] == ' ' && final == 'q') {
      cursorShape = body[0] - '0';
      return;
    }
    const std::vector<int> n = Numbers(body);
    switch (final) {
      case 'H':
        // A missing or zero coordinate means 1, so a bare ESC[H goes to the top left.
        row = (n.size() > 0 && n[0] > 0 ? n[0] : 1) - 1;
        column = (n.size() > 1 && n[1] > 0 ? n[1] : 1) - 1;
        // Moving the cursor cancels a wrap that was waiting, so writing in the last column and
        // then moving away is allowed.
        pendingWrap_ = false;
        return;
      case 'C':
        // The move stops at the last column and never wraps; a count of 0 moves by one.
        column = std::min(kFrameColumns - 1, column + std::max(1, n[0]));
        pendingWrap_ = false;
        return;
      case 'J':
        EXPECT_EQ(body, "2");
        // Cleared cells take the background of the current pen, so a clear sent before the pen is
        // reset would show up as wrong cells. The cursor stays where it is, which is why
        // clearScreen homes it separately.
        for (ModelCell& cell : cells_) cell = ModelCell{U' ', CellStyle{kDefaultColour, pen_.background}};
        return;
      case 'm': Sgr(n); return;
      default: ADD_FAILURE() << "CSI " << body << final;
    }
  }

  // Parameters apply from left to right on top of the current pen, so 0;34;42 first drops
  // everything and then sets both colours.
  void Sgr(const std::vector<int>& n) {
    for (size_t k = 0; k < n.size(); ++k) {
      const int p = n[k];
      if (p == 0) pen_ = CellStyle{};
      else if (p == 1)
        pen_.bold = true;
      else if (p == 22)
        pen_.bold = false;
      else if (p == 4)
        pen_.underline = true;
      else if (p == 24)
        pen_.underline = false;
      else if (p == 5)
        pen_.blink = true;
      else if (p == 25)
        pen_.blink = false;
      else if (p == 7)
        pen_.reverse = true;
      else if (p == 27)
        pen_.reverse = false;
      else if (p >= 30 && p <= 37)
        pen_.foreground = p - 30;
      else if (p >= 90 && p <= 97)
        pen_.foreground = p - 90 + 8;
      else if (p >= 40 && p <= 47)
        pen_.background = p - 40;
      else if (p >= 100 && p <= 107)
        pen_.background = p - 100 + 8;
      else if (p == 39)
        pen_.foreground = kDefaultColour;
      else if (p == 49)
        pen_.background = kDefaultColour;
      else if ((p == 38 || p == 48) && k + 2 < n.size() && n[k + 1] == 5) {
        (p == 38 ? pen_.foreground : pen_.background) = n[k + 2];
        // The 5 and the colour number have been used up. Without the skip they would be read again
        // as parameters of their own, the 5 as blink.
        k += 2;
      } else
        ADD_FAILURE() << "SGR " << p;
    }
  }

  // The lead byte gives the length and the top bits, and each following byte adds six more: E2 96
  // 91 becomes 2, then 0x96, then 0x2591. The bytes must hold the whole character; one split over
  // two Feed calls is not put together.
  size_t Text(const std::string& bytes, size_t i) {
    const auto lead = static_cast<uint8_t>(bytes[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2
                                        : lead < 0xF0   ? 3
                                                        : 4;
    char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F
                                     : length == 3   ? lead & 0x0F
                                                     : lead & 0x07;
    for (size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<uint8_t>(bytes[i + k]) & 0x3F);
    Put(code);
    return i + length;
  }

  void Put(char32_t glyph) {
    // Reported before the cell is stored, since the model does not carry out the wrap: the glyph
    // simply overwrites the last column.
    if (pendingWrap_) ADD_FAILURE() << "write at " << row << "," << column << " would wrap";
    cells_[static_cast<size_t>(row * kFrameColumns + column)] = {glyph, pen_};
    if (column < kFrameColumns - 1) {
      ++column;
    } else if (autoWrap_ && lateWrap_) {
      // The cursor stays on the last column and only the next write would wrap. With autoWrap_ off
      // neither branch runs, so the last column can be written again and again.
      pendingWrap_ = true;
    } else if (autoWrap_) {
      // An early wrap is harmless on the rows above; only on the last row does it push the whole
      // screen up.
      if (row == kFrameRows - 1) ADD_FAILURE() << "the screen scrolled";
      row = std::min(row + 1, kFrameRows - 1);
      column = 0;
    }
  }

  bool lateWrap_;
  bool autoWrap_ = true;
  bool pendingWrap_ = false;
  // Kept from one Feed to the next, as on a real terminal, so an encoder that loses track of the
  // pen it left behind colours later cells wrongly.
  CellStyle pen_;
  std::vector<ModelCell> cells_;
};

// The glyph each code shows, as the model reads the encoder's UTF-8.
char32_t Decoded(uint8_t code) {
  // Built once, with a fresh terminal for each code so that every glyph lands in cell 0,0. A code
  // whose bytes include a control byte fails the test here already.
  static const std::vector<char32_t> glyphs = [] {
    std::vector<char32_t> table;
    for (int c = 0; c < 256; ++c) {
      ModelTerminal probe;
      probe.Feed(GlyphUtf8(static_cast<uint8_t>(c)));
      table.push_back(probe.At(0, 0).glyph);
    }
    return table;
  }();
  return glyphs[code];
}

// StyleForAttribute, looked up once per depth.
const CellStyle& Style(uint8_t attribute, ColourDepth depth) {
  static std::map<ColourDepth, std::vector<CellStyle>> tables;
  // References into a map stay valid when other depths are added, and a table is filled completely
  // before any reference to its cells is handed out.
  std::vector<CellStyle>& table = tables[depth];
  if (table.empty())
    for (int a = 0; a < 256; ++a) table.push_back(StyleForAttribute(static_cast<uint8_t>(a), depth));
  return table[attribute];
}

// Whether the model shows the frame; the bottom-right cell may be exempt.
void ExpectShows(const ModelTerminal& model, const ScreenFrame& frame, ColourDepth depth,
                 bool bottomRightLeftOut = false) {
  // Only the first three wrong cells are printed, so a screen that is wrong all over does not
  // flood the output; the count goes up only on a mismatch.
  int wrong = 0;
  for (int row = 0; row < kFrameRows; ++row) {
    for (int column = 0; column < kFrameColumns; ++column) {
      if (bottomRightLeftOut && row == kFrameRows - 1 && column == kFrameColumns - 1) continue;
      const FrameCell& cell = frame.At(row, column);
      CellStyle style = Style(cell.attribute, depth);
      // An invisible cell is expected as a blank in the cell's own colours, because the terminal
      // has no such flag in this model.
      const char32_t glyph = style.invisible ? U' ' : Decoded(cell.code);
      style.invisible = false;
      const ModelCell& shown = model.At(row, column);
      if ((shown.glyph != glyph || !(shown.pen == style)) && ++wrong <= 3)
        ADD_FAILURE() << "cell " << row << "," << column << " code " << int{cell.code} << " attribute "
                      << int{cell.attribute};
    }
  }
  // The position of a hidden cursor is not compared, so the encoder may leave it wherever the last
  // write ended.
  if (frame.cursor == CursorLook::kHidden) {
    EXPECT_FALSE(model.cursorVisible);
  } else {
    EXPECT_TRUE(model.cursorVisible);
    EXPECT_EQ(model.row, frame.cursorRow);
    EXPECT_EQ(model.column, frame.cursorColumn);
    EXPECT_EQ(model.cursorShape, frame.cursor == CursorLook::kUnderline ? 3 : 1);
  }
}

ScreenFrame BlankFrame() { return ScreenFrame{}; }

// Random edits of the kinds a program makes: scattered cells, cells a few apart on a row, runs in
// one attribute, whole repaints, cursor moves and shape changes. Codes and attributes come from
// small sets so that equal pens and glyphs meet often.
class FrameScript {
 public:
  explicit FrameScript(unsigned seed) : random_(seed) {}

  void Edit(ScreenFrame& frame) {
    // Out of ten edits, on average one repaints everything, two touch spaced cells on a row, two
    // draw a run and five scatter 1 to 12 cells.
    const int kind = Pick(10);
    if (kind == 0) {
      for (FrameCell& cell : frame.cells) cell = RandomCell();
    } else if (kind <= 2) {
      // Cells a few apart on one row: the moves between them may rewrite what lies in between.
      const int row = Pick(kFrameRows);
      for (int c = Pick(10); c < kFrameColumns; c += 1 + Pick(6)) frame.At(row, c) = RandomCell();
    } else if (kind <= 4) {
      const FrameCell cell = RandomCell();
      const int row = Pick(kFrameRows), start = Pick(kFrameColumns), length = 1 + Pick(30);
      // The run is cut at the right edge: a start at 70 with length 30 covers columns 70 to 79.
      for (int c = start; c < std::min(kFrameColumns, start + length); ++c) frame.At(row, c) = cell;
    } else {
      for (int n = 1 + Pick(12); n > 0; --n) frame.At(Pick(kFrameRows), Pick(kFrameColumns)) = RandomCell();
    }
    if (Pick(4) == 0) {
      frame.cursor = static_cast<CursorLook>(Pick(3));
      // A hidden cursor is put at 0,0, so two frames never differ merely in a position nobody can
      // see.
      frame.cursorRow = frame.cursor == CursorLook::kHidden ? 0 : Pick(kFrameRows);
      frame.cursorColumn = frame.cursor == CursorLook::kHidden ? 0 : Pick(kFrameColumns);
    }
    // The last cell gets extra turns because writing it is what may scroll the screen; a scattered
    // edit picks it only once in 2000.
    if (Pick(6) == 0) frame.At(kFrameRows - 1, kFrameColumns - 1) = RandomCell();
  }
  // n must be above 0. The numbers mt19937 gives for a seed are fixed by the standard while those
  // of the library's distributions are not, so a plain remainder keeps the draws the same with any
  // library.
  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

 private:
  FrameCell RandomCell() {
    static const uint8_t codes[] = {0, ' ', 'A', 'z', 0xB0, 0xB1, 0xDB, 0xC4, 0xCD, 0x04, 0x7F, 0xFF};
    static const uint8_t attributes[] = {0x07, 0x0F, 0x30, 0x3F, 0x70, 0x1E, 0x4F, 0x08, 0x00, 0x87, 0xCE, 0x01};
    // sizeof serves as the element count because the elements are single bytes.
    return {codes[Pick(sizeof codes)], attributes[Pick(sizeof attributes)]};
  }
  std::mt19937 random_;
};

struct TerminalCase {
  const char* name;
  ColourDepth depth;
  bool ansiPen;
};

// The two coloured depths are run with both kinds of pen strings, since the encoder has to build
// its pen changes differently for each.
const TerminalCase kTerminals[] = {
    {"16 colours", ColourDepth::kSixteen, true},
    {"8 colours", ColourDepth::kEight, true},
    {"16 colours, separate pen strings", ColourDepth::kSixteen, false},
    {"8 colours, separate pen strings", ColourDepth::kEight, false},
    {"no colours", ColourDepth::kNone, true},
};

TEST(FrameEncoder, ReplayedBytesShowEveryFrameOfALongSeries) {
  for (const TerminalCase& terminal : kTerminals) {
    SCOPED_TRACE(terminal.name);
    FrameEncoder encoder(FakeStrings(terminal.ansiPen, terminal.depth), terminal.depth);
    ModelTerminal model;
    // The fixed seed gives every terminal the same kind of series and makes a failure repeatable.
    FrameScript script(7);
    ScreenFrame frame = BlankFrame();
    // One encoder and one model live through all the steps, so a cell wrongly skipped once stays
    // wrong and is found later. The loop stops at the first failure, which also keeps the
    // remaining terminals from running their steps.
    for (int step = 0; step < 400 && !HasFailure(); ++step) {
      script.Edit(frame);
      if (script.Pick(50) == 0) {
        // Somebody else wrote on the terminal: after Invalidate everything is drawn again.
        model.Feed("\x1b[1;1HX\x1b[7mY\x1b[12;3H");
        // The encoder sends only what differs from the screen it believes is there. The foreign
        // bytes changed cells, pen and cursor behind its back, so without this call the next frame
        // would be drawn on false assumptions.
        encoder.Invalidate();
      }
      std::string out;
      encoder.Encode(frame, out);
      model.Feed(out);
      ExpectShows(model, frame, terminal.depth);
    }
  }
}

TEST(FrameEncoder, UnchangedFramesCostNothingAndOneCellCostsItsMoveAndGlyph) {
  const ColourDepth depth = ColourDepth::kSixteen;
  FrameEncoder encoder(FakeStrings(true, depth), depth);
  ScreenFrame frame = BlankFrame();
  std::string out;
  encoder.Encode(frame, out);
  // rfind with position 0 can only match at the very start, so this is a test for a prefix.
  EXPECT_EQ(out.rfind("\x1b(B\x1b[m\x1b[H\x1b[2J", 0), 0u) << "a first frame starts on a cleared screen";
  out.clear();
  encoder.Encode(frame, out);
  EXPECT_EQ(out, "");

  frame.At(12, 40) = {0xB0, 0x07};
  out.clear();
  encoder.Encode(frame, out);
  // Row 12, column 40 is 13;41 to the terminal. No pen string is sent, as the pen for 0x07 is
  // already in force.
  EXPECT_EQ(out, "\x1b[13;41H\xE2\x96\x91");

  // The next cell to the right needs no move; a new pen only the parts that differ.
  frame.At(12, 41) = {'A', 0x0F};
  out.clear();
  encoder.Encode(frame, out);
  // From 0x07 to 0x0F only the foreground changes, from 37 to 97.
  EXPECT_EQ(out, "\x1b[97mA");
  frame.At(12, 42) = {'B', 0x8F};
  out.clear();
  encoder.Encode(frame, out);
  EXPECT_EQ(out, "\x1b[5mB");
  frame.At(12, 42) = {'B', 0x1F};
  out.clear();
  encoder.Encode(frame, out);
  // The cursor stands after the B just written, so rewriting that cell needs a move. From 0x8F to
  // 0x1F blink goes off (25) and the background becomes 44; the foreground is the same and is not
  // sent.
  EXPECT_EQ(out, "\x1b[13;43H\x1b[25;44mB");
  // Bold and blink off with both colours new: a reset and the new pen are shorter.
  FrameEncoder eight(FakeStrings(true, ColourDepth::kEight), ColourDepth::kEight);
  ScreenFrame another = BlankFrame();
  another.At(0, 0) = {'C', 0x8F};
  another.At(0, 1) = {'D', 0x21};
  out.clear();
  eight.Encode(another, out);
  // With eight colours the bright 0x8F becomes bold over 37. Going on to 0x21 by differences would
  // take 22;25;34;42, which is longer than 0;34;42. Only this part is searched for, as the first
  // frame also carries the clear and the other cells.
  EXPECT_NE(out.find("\x1b[1;5;37;40mC\x1b[0;34;42mD"), std::string::npos) << out;
}

TEST(FrameEncoder, ShortGapsAreRewrittenAndLongOnesSkipped) {
  const ColourDepth depth = ColourDepth::kSixteen;
  FrameEncoder encoder(FakeStrings(true, depth), depth);
  ScreenFrame frame = BlankFrame();
  std::string out;
  encoder.Encode(frame, out);
  frame.At(3, 10) = {'a', 0x07};
  frame.At(3, 12) = {'b', 0x07};
  frame.At(3, 40) = {'c', 0x07};
  out.clear();
  encoder.Encode(frame, out);
  // Between a and b one blank is rewritten, a single byte against four for ESC[1C. After b the
  // cursor is at column 13, so reaching column 40 takes a move of 27, far shorter than 27 blanks.
  EXPECT_EQ(out,
            "\x1b[4;11Ha b\x1b[27C"
            "c");
}

TEST(FrameEncoder, BottomRightCellOnATerminalThatWouldScroll) {
  const ColourDepth depth = ColourDepth::kSixteen;
  ScreenFrame frame = BlankFrame();
  frame.At(kFrameRows - 1, kFrameColumns - 1) = {'Z', 0x4F};
  // A neighbour in the same pen, so the write that leads up to the last cell is checked as well.
  frame.At(kFrameRows - 1, kFrameColumns - 2) = {'Y', 0x4F};

  TerminalStrings withMargins = FakeStrings(true, depth);
  withMargins.bottomRightScrolls = true;
  // With wrapping switched off around it, the last cell can be written without a scroll; the model
  // follows both strings through autoWrap_.
  withMargins.autoMarginsOff = "\x1b[?7l";
  withMargins.autoMarginsOn = "\x1b[?7h";
  FrameEncoder encoder(withMargins, depth);
  // Wraps as soon as the last column is written, so an unguarded write at the bottom right fails
  // the test.
  ModelTerminal early(false);
  std::string out;
  encoder.Encode(frame, out);
  early.Feed(out);
  ExpectShows(early, frame, depth);

  TerminalStrings without = FakeStrings(true, depth);
  // Nothing is given here to switch wrapping off, so the encoder has to leave the last cell
  // undrawn. That is why ExpectShows exempts it and the line at the end expects it still blank.
  without.bottomRightScrolls = true;
  FrameEncoder leavesOut(without, depth);
  ModelTerminal early2(false);
  out.clear();
  leavesOut.Encode(frame, out);
  early2.Feed(out);
  ExpectShows(early2, frame, depth, true);
  EXPECT_EQ(early2.At(kFrameRows - 1, kFrameColumns - 1).glyph, U' ');
}

TEST(FrameEncoder, MessageIsCutToTheWidthAndTheNextFrameIsDrawnWhole) {
  const ColourDepth depth = ColourDepth::kSixteen;
  FrameEncoder encoder(FakeStrings(true, depth), depth);
  ScreenFrame frame = BlankFrame();
  frame.At(0, 0) = {'Q', 0x1E};
  std::string out;
  encoder.Encode(frame, out);
  out.clear();
  // The limit counts characters, not bytes: the three-byte glyph takes one column, so a width of 4
  // keeps a, b, the glyph and c.
  encoder.EncodeMessage(
      "ab\xE2\x96\x91"
      "cdef",
      4, out);
  EXPECT_EQ(out,
            "\x1b(B\x1b[m\x1b[H\x1b[2J\x1b[?25l"
            "ab\xE2\x96\x91"
            "c");
  ModelTerminal model;
  model.Feed(out);
  out.clear();
  // This is the same frame as before the message. An encoder that did not forget its picture of
  // the screen would send nothing, and the message would stay.
  encoder.Encode(frame, out);
  model.Feed(out);
  ExpectShows(model, frame, depth);
}

}  // namespace
}  // namespace tessalum
