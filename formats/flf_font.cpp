// Writing and reading FIGlet fonts.
#include "formats/flf_font.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "formats/character_names.h"
#include "formats/figlet_layout.h"
#include "formats/left_out_character.h"
#include "formats/look_alikes.h"
#include "platform/text/code_page_437.h"
#include "platform/text/utf8.h"

namespace tessalum {

namespace {

// After codes 32-126 every FIGfont holds these seven, in this order.
constexpr std::array<int, 7> kDeutschCodes = {196, 214, 220, 228, 246, 252, 223};
constexpr int kFirstAscii = 32;
constexpr int kLastAscii = 126;

// ---------------------------------------------------------------------------------------------
// Writing

using Rows = std::vector<std::u32string>;

// Stands in the rows for a hardblank until the hardblank is chosen: no character is this code.
constexpr char32_t kHardblankMark = 0x110000;

// A blank cell is a space, except one of code 255, which is written as the no-break space it is so
// that it comes back as code 255, and one of the hardblank cells given (indexes into the glyph's
// cells); any other cell shows its code page 437 glyph.
Rows RowsOf(const Glyph& glyph, const std::vector<uint32_t>* hardblanks) {
  Rows rows(static_cast<std::size_t>(glyph.height));
  for (int row = 0; row < glyph.height; ++row)
    for (int column = 0; column < glyph.width; ++column) {
      const uint16_t cell = glyph.At(row, column);
      const auto code = static_cast<uint8_t>(cell & 0xFF);
      const auto at = static_cast<uint32_t>(row * glyph.width + column);
      const bool hard = hardblanks != nullptr && std::binary_search(hardblanks->begin(), hardblanks->end(), at);
      rows[static_cast<std::size_t>(row)] += hard ? kHardblankMark : CellBlank(cell) && code != 0xFF ? U' '
                                                                                                     : Cp437ToUnicode(code);
    }
  return rows;
}

// The hardblank is '$' unless a glyph shows '$'; then the first printable ASCII character none
// shows ('@', the usual endmark, last of all).
std::optional<char32_t> ChooseHardblank(const std::array<bool, 128>& shown) {
  if (!shown['$']) return U'$';
  for (char32_t c = U'!'; c <= U'~'; ++c)
    if (c != U'@' && !shown[c]) return c;
  if (!shown['@']) return U'@';
  return std::nullopt;
}

// figlet strips from the end of every row its blanks and then every copy of the last character, and
// toilet takes every copy of it out of the row: the endmark is a character no row shows ('@' first),
// or, failing that, one that ends no row, so that figlet at least keeps every row whole.
char32_t ChooseEndmark(const Rows& rows, char32_t hardblank) {
  const auto nowhere = [&](char32_t mark) {
    return std::none_of(rows.begin(), rows.end(), [mark](const std::u32string& row) { return row.find(mark) != row.npos; });
  };
  const auto endsNoRow = [&](char32_t mark) {
    return std::none_of(rows.begin(), rows.end(), [mark](const std::u32string& row) { return !row.empty() && row.back() == mark; });
  };
  for (const auto& fits : {std::function<bool(char32_t)>(nowhere), std::function<bool(char32_t)>(endsNoRow)}) {
    if (hardblank != U'@' && fits(U'@')) return U'@';
    // At most 14 rows and the hardblank rule characters out, so one of the 94 always ends no row.
    for (char32_t mark = U'!'; mark <= U'~'; ++mark)
      if (mark != hardblank && fits(mark)) return mark;
  }
  return U'@';
}

void AppendFigCharacter(const Rows& rows, int height, char32_t hardblank, std::string& out, std::size_t& longest) {
  const char32_t endmark = ChooseEndmark(rows, hardblank);
  for (int row = 0; row < height; ++row) {
    std::string line;
    if (static_cast<std::size_t>(row) < rows.size())
      for (char32_t c : rows[static_cast<std::size_t>(row)]) AppendUtf8(c == kHardblankMark ? hardblank : c, line);
    line += static_cast<char>(endmark);
    if (row == height - 1) line += static_cast<char>(endmark);
    longest = std::max(longest, line.size());
    out += line;
    out += '\n';
  }
}

// A file name as a comment shows it: control characters would break the line count.
std::string CommentText(std::string_view text) {
  std::string shown(text);
  for (char& c : shown)
    if (static_cast<uint8_t>(c) < 0x20 || c == 0x7F) c = '?';
  return shown;
}

// ---------------------------------------------------------------------------------------------
// Reading

class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  // The next line without its LF or CR-LF; false at the end of the text.
  bool Next(std::string_view& line) {
    if (at_ >= text_.size()) return false;
    const std::size_t end = std::min(text_.find('\n', at_), text_.size());
    line = text_.substr(at_, end - at_);
    if (line.ends_with('\r')) line.remove_suffix(1);
    at_ = end + 1;
    ++number_;
    return true;
  }
  bool AtEnd() const { return at_ >= text_.size(); }
  // The number of the line last read, from 1.
  long long Number() const { return number_; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  long long number_ = 0;
};

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool BlankCode(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\v' || c == U'\f'; }

// The next blank-separated word of text, taken off its front; empty at the end.
std::string_view NextWord(std::string_view& text) {
  std::size_t start = 0;
  while (start < text.size() && Blank(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && !Blank(text[end])) ++end;
  const std::string_view word = text.substr(start, end - start);
  text.remove_prefix(end);
  return word;
}

// Bytes of the file quoted in a message: at most 24, anything unprintable as '?'.
std::string Quoted(std::string_view bytes) {
  std::string shown = "'";
  for (char c : bytes.substr(0, 24)) shown += static_cast<uint8_t>(c) >= 0x20 && static_cast<uint8_t>(c) < 0x7F ? c : '?';
  return shown + (bytes.size() > 24 ? "...'" : "'");
}

struct FlfHeader {
  char32_t hardblank = U'$';
  int height = 0;
  int oldLayout = 0;
  int commentLines = 0;
  int printDirection = 0;
  std::optional<int> fullLayout;
};

constexpr std::array<std::string_view, 8> kHeaderFields = {
    "height", "baseline", "longest line length", "old layout", "comment line count",
    "print direction", "full layout", "code-tag count"};

std::string ReadHeader(LineReader& lines, bool latin1, FlfHeader& header) {
  std::string_view line;
  if (!lines.Next(line) || !(line.starts_with(kFlfSignature) || line.starts_with(kTlfSignature)))
    return "not a FIGlet font: it does not start with \"flf2a\" (or TOIlet's \"tlf2a\")";
  if (line.size() < kFlfSignature.size() + 1) return "the header line ends before its hardblank";
  // The hardblank is one character: its UTF-8 sequence when it starts one, else the byte.
  std::size_t hardblankBytes = 1;
  header.hardblank = static_cast<uint8_t>(line[kFlfSignature.size()]);
  for (std::size_t length = 2; !latin1 && length <= 4 && kFlfSignature.size() + length <= line.size(); ++length) {
    std::u32string decoded;
    if (!DecodeUtf8(line.substr(kFlfSignature.size(), length), decoded) && decoded.size() == 1) {
      header.hardblank = decoded.front();
      hardblankBytes = length;
      break;
    }
  }
  std::string_view rest = line.substr(kFlfSignature.size() + hardblankBytes);
  std::array<long long, kHeaderFields.size()> values{};
  std::size_t count = 0;
  for (; count < kHeaderFields.size(); ++count) {
    const std::string_view word = NextWord(rest);
    if (word.empty()) break;
    const std::string field(kHeaderFields[count]);
    long long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error == std::errc::result_out_of_range) return "the header's " + field + " " + Quoted(word) + " is out of range";
    if (error != std::errc() || end != word.data() + word.size()) {
      if (count < 5) return "the header's " + field + " is not a whole number: " + Quoted(word);
      break;  // figlet reads no further either
    }
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
      return "the header's " + field + " " + std::to_string(value) + " is out of range";
    values[count] = value;
  }
  if (count < 5) return "the header has no " + std::string(kHeaderFields[count]);
  if (values[0] < 1) return "the header's height " + std::to_string(values[0]) + " is not at least 1";
  if (values[2] < 1) return "the header's longest line length " + std::to_string(values[2]) + " is not at least 1";
  if (values[4] < 0) return "the header's comment line count " + std::to_string(values[4]) + " is negative";
  if (count == kHeaderFields.size() && values[7] < 0)
    return "the header's code-tag count " + std::to_string(values[7]) + " is negative";
  header.height = static_cast<int>(values[0]);
  header.oldLayout = static_cast<int>(values[3]);
  header.commentLines = static_cast<int>(values[4]);
  if (count > 5) header.printDirection = static_cast<int>(values[5]);
  if (count > 6) header.fullLayout = static_cast<int>(values[6]);
  return {};
}

// A code tag as figlet reads it: an optional sign, then "0x" hex, "0" octal or decimal digits.
enum class TagResult {
  kCode,
  kNotANumber,
  kOutOfRange,
};
TagResult ParseCodeTag(std::string_view word, long long& code) {
  const bool negative = word.starts_with('-');
  if (negative || word.starts_with('+')) word.remove_prefix(1);
  int base = 10;
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    base = 16;
    word.remove_prefix(2);
  } else if (word.size() > 1 && word[0] == '0') {
    base = 8;
    word.remove_prefix(1);
  }
  if (word.empty() || word.starts_with('-') || word.starts_with('+')) return TagResult::kNotANumber;
  long long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  if (error == std::errc::result_out_of_range) return TagResult::kOutOfRange;
  if (error != std::errc() || end != word.data() + word.size()) return TagResult::kNotANumber;
  code = negative ? -value : value;
  if (code < std::numeric_limits<int32_t>::min() || code > std::numeric_limits<int32_t>::max())
    return TagResult::kOutOfRange;
  return TagResult::kCode;
}

// The character a FIGcharacter's code stands for; nothing for codes figlet gives no character
// (0, its stand-in for missing ones, negative ones and codes past Unicode).
std::optional<char32_t> CharacterOfCode(long long code) {
  if (code <= 0 || code > 0x10FFFF) return std::nullopt;
  return static_cast<char32_t>(code);
}

class FlfReader {
 public:
  FlfReader(std::string_view text, GlyphFont& font, bool approximate)
      : lines_(text), font_(font), approximate_(approximate) {
    // A font that is not UTF-8 is Latin-1, as figlet reads it: every byte one character.
    std::u32string codes;
    if (const std::optional<std::size_t> bad = DecodeUtf8(text, codes))
      font_.latin1Line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(*bad), '\n');
  }

  std::string Read() {
    if (std::string problem = ReadHeader(lines_, font_.latin1Line.has_value(), header_); !problem.empty()) return problem;
    font_.height = header_.height;
    font_.letterSpacing = 0;
    font_.rightToLeft = header_.printDirection == 1;
    font_.figletLayout = DecodeFigletLayout(header_.oldLayout, header_.fullLayout, header_.hardblank);
    std::string_view line;
    for (int k = 0; k < header_.commentLines; ++k)
      if (!lines_.Next(line))
        return "the file ends in its comments, after " + std::to_string(k) + " of the " +
               std::to_string(header_.commentLines) + " comment lines the header gives";
    for (int code = kFirstAscii; code <= kLastAscii; ++code) {
      if (lines_.AtEnd())
        return "the file ends before the FIGcharacter of " + CodeLabel(code) +
               ": a FIGlet font holds every code from 32 to 126";
      if (std::string problem = ReadFigCharacter(code); !problem.empty()) return problem;
    }
    if (const Glyph* space = font_.Find(U' ')) font_.spaceWidth = space->width;
    // Fonts that end before these (or after some of them) are common and lose nothing of the set.
    for (int code : kDeutschCodes) {
      if (lines_.AtEnd()) return {};
      if (std::string problem = ReadFigCharacter(code); !problem.empty()) return problem;
    }
    return ReadCodeTagged();
  }

 private:
  std::string ReadCodeTagged() {
    std::string_view line;
    while (lines_.Next(line)) {
      std::string_view rest = line;
      const std::string_view word = NextWord(rest);
      if (word.empty()) continue;  // blank lines between code-tagged characters
      long long code = 0;
      switch (ParseCodeTag(word, code)) {
        case TagResult::kNotANumber:
          return "line " + std::to_string(lines_.Number()) + ": a code tag was expected, not " + Quoted(word);
        case TagResult::kOutOfRange:
          return "line " + std::to_string(lines_.Number()) + ": code tag " + Quoted(word) + " is out of range";
        case TagResult::kCode: break;
      }
      if (std::string problem = ReadFigCharacter(code); !problem.empty()) return problem;
    }
    return {};
  }

  // Reads the rows of the FIGcharacter of code and keeps its glyph, or notes why it is left out.
  std::string ReadFigCharacter(long long code) {
    const std::optional<char32_t> character = CharacterOfCode(code);
    rowCells_.clear();
    rowLengths_.clear();
    rowHardblanks_.clear();
    std::optional<LeftOutCharacter> leftOut;
    std::string_view line;
    std::size_t width = 0;
    for (int row = 0; row < header_.height; ++row) {
      if (!lines_.Next(line))
        return "the file ends in the FIGcharacter of " + CodeLabel(code) + ", after " + std::to_string(row) +
               " of its " + std::to_string(header_.height) + " rows";
      if (!character || leftOut) continue;
      const std::size_t before = rowCells_.size();
      rowHardblanks_.resize(before);
      leftOut = ReadRow(line, code, row, rowCells_);
      rowHardblanks_.resize(rowCells_.size());
      rowLengths_.push_back(static_cast<uint32_t>(rowCells_.size() - before));
      width = std::max(width, rowCells_.size() - before);
    }
    if (!character) return {};
    if (leftOut) {
      Forget(*character);
      font_.leftOut[*character] = *leftOut;
      return {};
    }
    if (static_cast<uint64_t>(width) * static_cast<uint64_t>(header_.height) > kMostFontCells) return TooLarge();
    Glyph glyph;
    glyph.width = static_cast<int>(width);
    glyph.height = header_.height;
    glyph.cells.assign(width * static_cast<std::size_t>(header_.height), kBlankCell);
    std::size_t at = 0;
    std::vector<uint32_t> hardblanks;
    for (std::size_t row = 0; row < rowLengths_.size(); ++row) {
      std::copy_n(rowCells_.begin() + static_cast<std::ptrdiff_t>(at), rowLengths_[row],
                  glyph.cells.begin() + static_cast<std::ptrdiff_t>(row * width));
      for (uint32_t column = 0; column < rowLengths_[row]; ++column)
        if (rowHardblanks_[at + column]) hardblanks.push_back(static_cast<uint32_t>(row * width + column));
      at += rowLengths_[row];
    }
    Forget(*character);
    if (!hardblanks.empty()) font_.hardblanks.emplace(*character, std::move(hardblanks));
    if (cells_ + glyph.cells.size() > kMostFontCells) return TooLarge();
    cells_ += glyph.cells.size();
    font_.glyphs.insert_or_assign(*character, std::move(glyph));
    return {};
  }

  // A later FIGcharacter of the same code replaces an earlier one, as in figlet.
  void Forget(char32_t character) {
    if (const auto found = font_.glyphs.find(character); found != font_.glyphs.end()) {
      cells_ -= found->second.cells.size();
      font_.glyphs.erase(found);
    }
    font_.leftOut.erase(character);
    font_.hardblanks.erase(character);
  }

  std::string TooLarge() const {
    return "line " + std::to_string(lines_.Number()) + ": the font's glyphs would take more than " +
           std::to_string(kMostFontCells) + " cells";
  }

  // Appends the cells of one row to cells; nothing on success, otherwise why the character cannot
  // be kept.
  std::optional<LeftOutCharacter> ReadRow(std::string_view line, long long code, int row, std::vector<uint16_t>& cells) {
    LeftOutCharacter left{.code = code, .row = row + 1, .line = lines_.Number()};
    if (font_.latin1Line) {
      codes_.clear();
      for (char c : line) codes_.push_back(static_cast<uint8_t>(c));
    } else if (const std::optional<std::size_t> bad = DecodeUtf8(line, codes_)) {
      left.cause = LeftOutCause::kMalformedUtf8;
      left.at = *bad + 1;
      return left;
    }
    while (!codes_.empty() && BlankCode(codes_.back())) codes_.pop_back();
    if (!codes_.empty()) {
      const char32_t endmark = codes_.back();
      while (!codes_.empty() && codes_.back() == endmark) codes_.pop_back();
    }
    for (std::size_t at = 0; at < codes_.size(); ++at) {
      const char32_t c = codes_[at];
      if (c == U' ' || c == header_.hardblank) {
        if (c != U' ') {
          rowHardblanks_.resize(cells.size());
          rowHardblanks_.push_back(true);
        }
        cells.push_back(kBlankCell);
        continue;
      }
      std::optional<uint8_t> glyph = UnicodeToCp437(c);
      if (!glyph && approximate_ && (glyph = LookAlikeCode(c))) font_.approximated.insert(c);
      if (!glyph) {
        left.cause = LeftOutCause::kNoCp437Glyph;
        left.at = at + 1;
        left.codePoint = c;
        return left;
      }
      cells.push_back(static_cast<uint16_t>(kPlainAttribute << 8 | *glyph));
    }
    return std::nullopt;
  }

  LineReader lines_;
  GlyphFont& font_;
  bool approximate_ = false;
  uint64_t cells_ = 0;  // the cells the glyphs kept so far take
  FlfHeader header_;
  std::u32string codes_;
  // The rows of the FIGcharacter being read, one after the other, and each row's length: a few
  // bytes a row, so that a header's height cannot make the reader hold more than the file's size.
  std::vector<uint16_t> rowCells_;
  std::vector<uint32_t> rowLengths_;
  std::vector<bool> rowHardblanks_;  // beside rowCells_: which of them are hardblanks
};

// The text after a leading UTF-8 byte-order mark, which some editors write.
std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

}  // namespace

std::string EncodeFlfFont(const GlyphFont& font, std::string_view sourceName, std::string& bytes, FlfDrawing drawing) {
  std::array<Rows, kLastAscii + 1> rows{};
  std::array<bool, 128> shown{};
  int height = 0;
  int narrowest = 0;
  const bool ownSpace = drawing.space != nullptr;
  for (int code = kFirstAscii; code <= kLastAscii; ++code) {
    const Glyph* glyph = code == ' ' ? (ownSpace ? drawing.space : nullptr) : font.Find(static_cast<char32_t>(code));
    if (glyph == nullptr) continue;
    // A glyph that shows nothing still takes its columns and the gap, as render draws it.
    if (code != ' ' && ShowsSomething(*glyph)) {
      height = std::max(height, glyph->height);
      narrowest = narrowest == 0 ? glyph->width : std::min(narrowest, glyph->width);
    }
    const auto hard = drawing.hardblanks.find(static_cast<char32_t>(code));
    rows[static_cast<std::size_t>(code)] = RowsOf(*glyph, hard == drawing.hardblanks.end() ? nullptr : &hard->second);
    for (const std::u32string& row : rows[static_cast<std::size_t>(code)])
      for (char32_t c : row)
        if (c < shown.size()) shown[c] = true;
  }
  if (height == 0) return "no character with a visible cell to write";
  const std::optional<char32_t> hardblank = ChooseHardblank(shown);
  if (!hardblank) return "the glyphs show every printable ASCII character, and a FIGlet font needs one for its hardblank";

  // Full width puts FIGcharacters side by side as they are: each one carries the letter gap after
  // it, in hardblanks, which no layout figlet may be asked for takes away. A layout of the font's
  // own brings its glyphs together as it says, with no gap.
  const int gapWidth = drawing.layout ? 0 : std::max(drawing.letterSpacing, 0);
  const std::u32string gap(static_cast<std::size_t>(gapWidth), *hardblank);
  const int spaceWidth = std::max(drawing.spaceWidth.value_or(narrowest), 0);
  std::string body;
  std::size_t longest = 0;
  const Rows none;
  for (int code = kFirstAscii; code <= kLastAscii; ++code) {
    Rows& glyph = rows[static_cast<std::size_t>(code)];
    if (code == ' ' && !ownSpace)
      glyph.assign(static_cast<std::size_t>(height), std::u32string(static_cast<std::size_t>(spaceWidth), *hardblank));
    if (!glyph.empty()) {
      const std::size_t width = std::max_element(glyph.begin(), glyph.end(), [](const auto& a, const auto& b) {
                                  return a.size() < b.size();
                                })->size();
      glyph.resize(static_cast<std::size_t>(height));
      for (std::u32string& row : glyph) row = row + std::u32string(width - row.size(), U' ') + gap;
    }
    AppendFigCharacter(glyph, height, *hardblank, body, longest);
  }
  for (std::size_t k = 0; k < kDeutschCodes.size(); ++k) AppendFigCharacter(none, height, *hardblank, body, longest);

  const std::array<std::string, 3> comments = {
      "Made by tessalum from " + CommentText(sourceName) + ": code page 437 glyphs written as UTF-8.",
      "Cell colours are not kept; characters the font lacks are empty.",
      "figlet counts bytes, up to 3 a cell: give it a wide -w (figlet -w 1000)."};
  const std::string h = std::to_string(height);
  bytes = std::string(kFlfSignature);
  AppendUtf8(*hardblank, bytes);
  // Full width both ways, unless the font's own layout is given: figlet and toilet then put the
  // FIGcharacters side by side as they are written.
  FigletLayout written = drawing.layout.value_or(FigletLayout{{FigletFit::kFull}, {FigletFit::kFull}});
  written.hardblank = *hardblank;
  const FigletLayoutFields layout = EncodeFigletLayout(written);
  bytes += " " + h + " " + h + " " + std::to_string(longest) + " " + std::to_string(layout.oldLayout) + " " +
           std::to_string(comments.size()) + (drawing.rightToLeft ? " 1" : " 0") +
           (layout.fullLayout ? " " + std::to_string(*layout.fullLayout) + " 0\n" : "\n");
  for (const std::string& comment : comments) bytes += comment + "\n";
  bytes += body;
  return {};
}

bool HasFigletSignature(std::span<const uint8_t> bytes) {
  const std::string_view text = WithoutByteOrderMark(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return text.starts_with(kFlfSignature) || text.starts_with(kTlfSignature);
}

std::string DecodeFigletFont(std::span<const uint8_t> bytes, GlyphFont& font, bool approximate) {
  font = GlyphFont{};
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return FlfReader(WithoutByteOrderMark(text), font, approximate).Read();
}

}  // namespace tessalum
