// Reads an ANSI art file back into cells as a PC's ANSI driver shows it, for the tests of the files
// the tools write: SGR 0, 1, 30-37 and 40-47 set the attribute, CR and LF move the cursor, a cell
// written in the last column wraps to the next row, the end-of-file byte ends the text, and the
// SAUCE record gives the width. Rows are as long as the width; what was never written is a blank
// on black.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessalum::test {

struct ReadAnsiArt {
  int width = 0;
  std::vector<std::vector<uint16_t>> rows;  // each cell the code low, the attribute high
  bool hasSauce = false;
  std::string problem;
};

inline ReadAnsiArt ReadAnsiArtFile(const std::string& bytes) {
  ReadAnsiArt art;
  if (bytes.size() < 129 || bytes.compare(bytes.size() - 128, 7, "SAUCE00") != 0) {
    art.problem = "no SAUCE record";
    return art;
  }
  art.hasSauce = true;
  const std::string sauce = bytes.substr(bytes.size() - 128);
  art.width = static_cast<uint8_t>(sauce[96]) | static_cast<uint8_t>(sauce[97]) << 8;
  const std::size_t end = bytes.find('\x1A');
  const int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // ANSI colour n is PC colour kAnsi[n]
  int row = 0, column = 0;
  uint8_t foreground = 7, background = 0;
  bool bold = false;
  auto put = [&](uint8_t code) {
    while (static_cast<int>(art.rows.size()) <= row) art.rows.emplace_back(static_cast<std::size_t>(art.width), 0x0020);
    const uint8_t attribute = static_cast<uint8_t>(background << 4 | (foreground + (bold ? 8 : 0)));
    art.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = static_cast<uint16_t>(attribute << 8 | code);
    if (++column == art.width) {
      column = 0;
      ++row;
    }
  };
  for (std::size_t k = 0; k < end; ++k) {
    const uint8_t byte = static_cast<uint8_t>(bytes[k]);
    if (byte == '\r') {
      column = 0;
    } else if (byte == '\n') {
      ++row;
    } else if (byte == 0x1B) {
      if (k + 1 >= end || bytes[k + 1] != '[') return art.problem = "a lone Esc", art;
      const std::size_t m = bytes.find('m', k);
      if (m == std::string::npos || m >= end) return art.problem = "an escape without its end", art;
      std::string parameters = bytes.substr(k + 2, m - k - 2) + ";";
      for (std::size_t from = 0, semicolon; (semicolon = parameters.find(';', from)) != std::string::npos; from = semicolon + 1) {
        const int value = std::stoi(parameters.substr(from, semicolon - from));
        if (value == 0) foreground = 7, background = 0, bold = false;
        else if (value == 1)
          bold = true;
        else if (value >= 30 && value <= 37)
          foreground = static_cast<uint8_t>(kAnsi[value - 30]);
        else if (value >= 40 && value <= 47)
          background = static_cast<uint8_t>(kAnsi[value - 40]);
        else
          return art.problem = "SGR " + std::to_string(value), art;
      }
      k = m;
    } else {
      put(byte);
    }
  }
  return art;
}

}  // namespace tessalum::test
