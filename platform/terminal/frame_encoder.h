// Turns screen frames into the bytes that bring a terminal from what it shows to the new frame.
// It keeps its own copy of what the terminal shows (cells, pen, cursor), sends only cells that
// differ, moves the cursor the cheapest way it knows, and changes only the parts of the pen that
// differ (one combined SGR sequence on ANSI terminals). The terminal's strings come already expanded
// (TerminalStrings), so this holds no terminal and is tested by reading its output. After
// Invalidate, or at first, the screen is cleared and every cell sent.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/pc_colours.h"
#include "platform/terminal/screen_frame.h"

namespace tessalum {

struct TerminalStrings {
  // Cursor to (row, column), 0-based, for every cell of the frame: index row * kFrameColumns + column.
  std::vector<std::string> moveTo;
  // Cursor right by n cells, index n (entry 0 unused); empty when the terminal has none.
  std::vector<std::string> moveRight;
  std::string clearScreen;  // clears with the current pen and homes the cursor
  std::string resetPen;     // all attributes off, default colours
  // ANSI terminals: pen changes are one "ESC [ p1 ; p2 ... m" made of these parameters.
  bool ansiPen = false;
  // Pen parts: ANSI parameters ("1", "93") when ansiPen, else complete terminal strings.
  std::string bold, blink, underline, reverse;
  std::map<int, std::string> foreground, background;  // by terminal colour number
  std::string cursorHidden, cursorUnderline, cursorBlock;
  // Sent around the bottom-right cell on terminals that would scroll when it is written; when the
  // terminal scrolls there and has no way round it, that cell is left out.
  bool bottomRightScrolls = false;
  std::string autoMarginsOff, autoMarginsOn;
};

class FrameEncoder {
 public:
  FrameEncoder(TerminalStrings strings, ColourDepth depth);

  // Appends the bytes that make the terminal show the frame.
  void Encode(const ScreenFrame& frame, std::string& out);
  // Appends a one-line message on a cleared screen, cursor hidden; the next frame is sent whole.
  void EncodeMessage(std::string_view utf8, int columns, std::string& out);
  // What the terminal shows is unknown (resized, resumed, written by others): send all next time.
  void Invalidate();

 private:
  // Motion may rewrite unchanged cells of the frame on the way, when that is shorter.
  void MoveTo(const ScreenFrame& frame, int row, int column, std::string& out);
  // The pen parts of one attribute, looked up once: colour strings, and as ANSI parameters the
  // whole pen after a reset.
  struct PenText {
    std::string foreground, background, whole;
  };
  void AppendPenChanges(const CellStyle& style, const CellStyle& from, const PenText& text,
                        std::string& parameters) const;
  void SetPen(uint8_t attribute, std::string& out);
  void PutCell(const ScreenFrame& frame, int row, int column, std::string& out);
  // Whether a cell shown as `shown` already looks like `cell` (same pen, same glyph or none).
  bool Shows(const FrameCell& shown, const FrameCell& cell) const;
  void SetCursor(const ScreenFrame& frame, std::string& out);
  size_t GapCost(const ScreenFrame& frame, int row, int from, int to) const;

  TerminalStrings strings_;
  std::array<CellStyle, 256> styles_;
  std::array<std::string, 256> glyphs_;  // UTF-8 of each code as shown
  // The first attribute with the same style, the first code with the same glyph: equal classes
  // look alike.
  std::array<uint8_t, 256> styleClass_{};
  std::array<uint8_t, 256> glyphClass_{};
  std::array<bool, 256> blankWhenCleared_{};  // the attribute's style is the cleared screen's
  std::array<bool, 256> blankGlyph_{};        // the code shows as a blank
  std::array<bool, 256> invisible_{};         // the attribute's glyphs are drawn as blanks
  // The glyphs again, in fixed room, for copying runs of them.
  struct PackedGlyph {
    std::array<char, 4> bytes{};
    uint8_t size = 0;
  };
  std::array<PackedGlyph, 256> packedGlyphs_{};
  std::array<PenText, 256> penTexts_;
  std::string scratch_;
  std::optional<ScreenFrame> shown_;
  std::optional<CellStyle> pen_;
  int penClass_ = -1;      // the style class of the pen, -1 when unknown or none
  int clearedClass_ = -1;  // the class of the cleared screen's pen, -1 when no attribute has it
  int cursorRow_ = -1;     // where the terminal's cursor is; -1 when unknown
  int cursorColumn_ = -1;
  std::optional<CursorLook> cursorLook_;
};

// UTF-8 of a code page 437 code as the terminal shows it (code 0 as a blank).
std::string GlyphUtf8(uint8_t code);

}  // namespace tessalum
