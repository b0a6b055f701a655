// Writing a picture as an ANSI art file with its SAUCE record.
#include "pictures/ansi_art.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

#include "pictures/ansi_pen.h"
#include "platform/pc/colour_order.h"
#include "platform/text/code_page_437.h"
#include "platform/text/utf8.h"

namespace tessalum {

namespace {

constexpr uint8_t kEndOfFile = 0x1A;
constexpr std::size_t kTitleBytes = kSauceTitleCharacters;
constexpr std::size_t kAuthorBytes = 20;
constexpr std::size_t kGroupBytes = 20;
constexpr std::size_t kFontNameBytes = 22;
constexpr uint8_t kCharacterData = 1;  // SAUCE data type: text
constexpr uint8_t kAnsiFile = 1;       // SAUCE file type of that data type: ANSI escapes
// SAUCE letter spacing (flag bits 1-2): 8-pixel or the VGA's 9-pixel cells.
constexpr uint8_t kEightDotFlag = 0x02;
constexpr uint8_t kNineDotFlag = 0x04;
// What a viewer's pen is at the start and after a reset: light grey on black.
constexpr uint8_t kPlainPen = 0x07;

constexpr int kScreenColumns = 80;
// Codes that the reader acts on instead of showing their glyphs.
bool ControlFor(AnsiArtReader reader, uint8_t code) {
  if (reader == AnsiArtReader::kTerminal) return code < 0x20 || code == 0x7F;
  return code == 9 || code == 10 || code == 13 || code == kEndOfFile || code == 27;
}

// The SGR escape that sets the pen of a PC attribute from scratch: reset, bold for a bright
// foreground, foreground, background. Blink (bit 7) is not written.
void AppendPen(uint8_t attribute, std::string& out) {
  if (attribute == kPlainPen) {
    out += "\x1b[0m";
    return;
  }
  out += "\x1b[0";
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  if (foreground >= 8) out += ";1";
  out += ';' + std::to_string(30 + AnsiColourOfPc(foreground & 7)) + ';' +
         std::to_string(40 + AnsiColourOfPc(background));
  out += 'm';
}

// The pen a cell needs. A blank shows only its background, so it keeps the pen's foreground, and
// on black it takes the plain pen, whose escape is the shortest.
uint8_t PenFor(uint8_t code, uint8_t attribute, uint8_t pen) {
  if (code != ' ') return attribute;
  const uint8_t background = attribute & 0x70;
  if (background == (pen & 0x70)) return pen;
  if (background == 0) return kPlainPen;
  return static_cast<uint8_t>((pen & 0x0F) | background);
}

// The columns of a row up to its last cell that shows something.
int UsedColumns(const Glyph& picture, int row) {
  int used = picture.width;
  while (used > 0 && CellBlank(picture.At(row, used - 1))) --used;
  return used;
}

// The width the SAUCE record gives: the picture's, and at least the 80 columns of the screen.
int SauceWidth(const Glyph& picture) { return std::max(picture.width, kScreenColumns); }

void AppendRow(const Glyph& picture, int row, AnsiArtReader reader, uint8_t& pen, AnsiArt& art) {
  const int used = UsedColumns(picture, row);
  for (int column = 0; column < used; ++column) {
    const uint16_t cell = picture.At(row, column);
    uint8_t code = static_cast<uint8_t>(cell & 0xFF);
    const uint8_t attribute = static_cast<uint8_t>(cell >> 8) & 0x7F;
    if (code == 0) code = ' ';
    if (ControlFor(reader, code)) {
      code = ' ';
      ++art.unwritableCells;
    }
    const uint8_t next = PenFor(code, attribute, pen);
    if (next != pen) {
      AppendPen(next, art.bytes);
      pen = next;
    }
    art.bytes.push_back(static_cast<char>(code));
  }
  if (pen != kPlainPen) {
    AppendPen(kPlainPen, art.bytes);
    pen = kPlainPen;
  }
  if (used != SauceWidth(picture)) art.bytes += "\r\n";
}

void AppendField(std::string_view text, std::size_t length, char pad, std::string& out) {
  const std::string_view kept = text.substr(0, std::min(text.size(), length));
  out += kept;
  out.append(length - kept.size(), pad);
}

void AppendLittleEndian(uint32_t value, int bytes, std::string& out) {
  for (int k = 0; k < bytes; ++k) out.push_back(static_cast<char>((value >> (8 * k)) & 0xFF));
}

// The title as code page 437 bytes: a control character (a newline of the text) becomes a space, a
// character the code page lacks '?'.
std::string TitleBytes(std::string_view utf8) {
  std::u32string characters;
  if (DecodeUtf8(utf8, characters)) return {};
  std::string bytes;
  for (char32_t character : characters) {
    if (bytes.size() == kTitleBytes) break;
    const std::optional<uint8_t> code = character < 0x20 ? ' ' : UnicodeToCp437(character);
    bytes.push_back(static_cast<char>(code.value_or('?')));
  }
  return bytes;
}

void AppendSauce(const Glyph& picture, const SauceFields& sauce, std::size_t fileSize, std::string& out) {
  out += "SAUCE00";
  AppendField(TitleBytes(sauce.title), kTitleBytes, ' ', out);
  AppendField("", kAuthorBytes, ' ', out);
  AppendField("", kGroupBytes, ' ', out);
  AppendField(sauce.date, 8, ' ', out);
  AppendLittleEndian(static_cast<uint32_t>(fileSize), 4, out);
  out.push_back(static_cast<char>(kCharacterData));
  out.push_back(static_cast<char>(kAnsiFile));
  AppendLittleEndian(static_cast<uint32_t>(SauceWidth(picture)), 2, out);
  AppendLittleEndian(static_cast<uint32_t>(picture.height), 2, out);
  AppendLittleEndian(0, 4, out);  // TInfo3 and TInfo4
  out.push_back(0);               // no comment block
  // Flags: bit 7 blinks (no bright backgrounds); the letter spacing of the picture's cells.
  out.push_back(static_cast<char>(sauce.cellWidth == 9 ? kNineDotFlag : kEightDotFlag));
  AppendField("IBM VGA", kFontNameBytes, '\0', out);
}

}  // namespace

AnsiArt AnsiArtOf(const Glyph& picture, const SauceFields& sauce, AnsiArtReader reader) {
  AnsiArt art;
  uint8_t pen = kPlainPen;
  for (int row = 0; row < picture.height; ++row) AppendRow(picture, row, reader, pen, art);
  // A terminal acts on the end-of-file byte and on the record's binary numbers (a size or height
  // of 27 is an Esc): only the picture is written into one.
  if (reader == AnsiArtReader::kTerminal) return art;
  const std::size_t contentSize = art.bytes.size();
  art.bytes.push_back(static_cast<char>(kEndOfFile));
  AppendSauce(picture, sauce, contentSize, art.bytes);
  return art;
}

std::string SauceDate(int64_t secondsSinceEpoch) {
  const std::chrono::sys_days day{std::chrono::floor<std::chrono::days>(std::chrono::seconds(secondsSinceEpoch))};
  const std::chrono::year_month_day date{day};
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

}  // namespace tessalum
