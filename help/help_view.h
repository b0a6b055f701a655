// The state of an open help viewer: its geometry and colours, the help file's handle, the rows on
// show, the index of line starts, the window's place in the file and the scroll-bar positions last
// drawn. It lives only while the viewer is open. Invariants: rows holds exactly rowCount texts, each
// already tab-expanded; lineStart(k) is known for lines 1 to lastLine, and lastLine never passes
// kLineIndexEntries, so at most kLastReadableLine lines of a file are ever read; with a full window
// the rows hold lines nextLine - rowCount to nextLine - 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tessalum {

inline constexpr int32_t kLineIndexEntries = 16383;
inline constexpr int32_t kLastReadableLine = kLineIndexEntries - 1;
// Lines are read in pieces of this many bytes.
inline constexpr std::size_t kLinePieceBytes = 82;
// The storage the viewer's texts may take, and what must stay free before each piece is read.
inline constexpr std::size_t kTextStorageBytes = std::size_t{1} << 20;
inline constexpr std::size_t kTextStorageReserve = 2048;
// The error number left when the texts would outgrow their storage.
inline constexpr uint16_t kOutOfTextStorage = 14;

// The window: the text area is rows top + 1 .. bottom - 1, columns left + 1 .. right - 1.
struct HelpGeometry {
  int16_t top = 0;
  int16_t left = 0;
  int16_t bottom = 0;
  int16_t right = 0;
};

// Centred on the screen above the bottom row: top = (24 - rows) / 2, left = (80 - width) / 2.
HelpGeometry HelpWindowGeometry(int16_t width, int16_t rows);
// The attribute with foreground and background exchanged, without blink and intensity.
uint8_t ScrollBarAttribute(int16_t attribute);

struct HelpView {
  HelpView(int16_t widthIn, int16_t rowCountIn, int16_t attributeIn);

  // Line start k (1-based, 1 .. kLineIndexEntries).
  int32_t& LineStart(int32_t line) { return lineStart[static_cast<std::size_t>(line)]; }
  int32_t LineStart(int32_t line) const { return lineStart[static_cast<std::size_t>(line)]; }
  // Row i (1-based, 1 .. rowCount).
  std::string& Row(int32_t row) { return rows[static_cast<std::size_t>(row - 1)]; }
  // The window's top line: nextLine - rowCount, but at least 1.
  int32_t TopLine() const;

  int16_t width;
  int16_t rowCount;
  int16_t attribute;
  uint8_t scrollAttr;
  HelpGeometry geometry;

  int16_t handle = -1;
  std::vector<std::string> rows;
  std::vector<int32_t> lineStart;  // lineStart[k] for k = 1 .. kLineIndexEntries; [0] unused
  int32_t nextLine = 1;
  int32_t lastLine = 1;
  bool fullyIndexed = false;
  int32_t maxLength = 0;
  int32_t hOffset = 1;

  // Scroll-bar positions last drawn; 0 each time the viewer opens.
  int32_t drawnHOffset = 0;
  int32_t drawnHThumb = 0;
  int32_t drawnVThumb = 0;

  // The next redraw of the text area keeps the attributes on screen (after a match was painted).
  bool keepAttributeOnce = false;
  // The memory guard stopped a read: the viewer closes.
  bool outOfStorage = false;

  std::string scratch;      // a line read for the index or for a new top row
  std::string pieceBuffer;  // the line reader's buffer
  // Where the file position is known to stand after the viewer's last read, -1 when unknown.
  int32_t position = -1;
};

}  // namespace tessalum
