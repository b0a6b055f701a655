// Screen snapshots: writing a screen as text, reading an expected file back into cells, and the
// cell-by-cell comparison with its report.
#include "tests/support/screen_snapshot.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/text/code_page_437.h"
#include "platform/text/utf8.h"

namespace tessalum::test {

namespace {

// Codes 0 and 32 both look blank, so code 0 gets a picture of its own; otherwise a difference
// between the two would not show in the file and could not be read back.
constexpr char32_t kNullPicture = U'\u2400';  // code 0, which code page 437 shows as a blank
constexpr std::size_t kRowCells = kSnapshotColumns;

// The symbols of the attributes the screens use most, chosen to be read at a glance; any other
// attribute takes the first free one of SpareSymbols().
struct KnownSymbol {
  uint8_t attribute;
  char32_t symbol;
};
// A symbol listed here is taken for good: SymbolsFor never hands it to another attribute, even on
// a screen where its own does not occur. The symbols must differ from each other and must not be a
// blank.
constexpr KnownSymbol kKnownSymbols[] = {
    {0x30, U'.'},  // window interiors and frames: black on cyan
    {0x3F, U'T'},  // titles and ticks: bright white on cyan
    {0x3E, U'Y'},  // highlights: yellow on cyan
    {0x34, U'r'},  // the red free-bytes figure: red on cyan
    {0x07, U'g'},  // shadows and painted cells: light grey on black
    {0x08, U'd'},  // shadows under notices: dark grey on black
    {0x00, U'k'},  // the blank grid: black on black
    {0x70, U'W'},  // the help window and input fields: black on white
    {0x4F, U'N'},  // notices: bright white on red
    {0x03, U'c'},  // the title banner: cyan on black
    {0x0E, U'y'},  // the title's checks: yellow on black
    {0x0F, U'w'},  // the title's texts: bright white on black
};

// Letters, digits and marks first, then circled letters and numbers: enough for all 256 attributes,
// none of them mistaken for another.
std::u32string SpareSymbols() {
  // The count is tight. These 65 characters and the 138, 30 and 15 circled ones below make 248; c,
  // y and w are already in kKnownSymbols, which leaves 245 for the 244 attributes that table does
  // not name. Removing more than one usable symbol, or repeating one, breaks the promise above.
  std::u32string spare = U"ABCDEFGHIJKLMOPQRSUVXZabcefhijlmnopqstuvwxyz0123456789#$%&*+-=@^~";
  for (char32_t c = U'\u2460'; c <= U'\u24E9'; ++c) spare += c;  // ① .. ⓩ
  for (char32_t c = U'\u2776'; c <= U'\u2793'; ++c) spare += c;  // ❶ .. ➓
  for (char32_t c = U'\u3251'; c <= U'\u325F'; ++c) spare += c;  // ㉑ .. ㉟
  return spare;
}

using Symbols = std::map<uint8_t, char32_t>;

// Foregrounds 0-15 and backgrounds 0-7 by the names the PC gives them.
const char* const kForegroundNames[16] = {
    "black", "blue", "green", "cyan", "red", "magenta", "brown", "light grey",
    "dark grey", "light blue", "light green", "light cyan", "light red", "light magenta", "yellow", "bright white"};
// Eight names are enough because bit 7 of an attribute means blinking here and is masked off
// before the lookup.
const char* const kBackgroundNames[8] = {"black", "blue", "green", "cyan", "red", "magenta", "brown", "white"};

// Padded to two digits, so 7 gives "07": ParseSnapshot expects a digit at both places of a legend
// entry.
std::string Hex(uint8_t value) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", value);
  return text;
}

// The low four bits are the foreground, bits 4-6 the background: 0x4F is 15 on 4, "bright white on
// red", and 0xCF is the same with ", blinking".
std::string Describe(uint8_t attribute) {
  std::string text = kForegroundNames[attribute & 0x0F];
  text += " on ";
  text += kBackgroundNames[(attribute >> 4) & 0x07];
  if (attribute & 0x80) text += ", blinking";
  return text;
}

// Rows and columns count from 0 here, unlike the 1-based ones of the rig and the reports. A cell
// is a character byte followed by its attribute byte, so row 1, column 2 is at (80 + 2) * 2 = 164.
uint8_t CharAt(const ScreenCells& cells, std::size_t row, std::size_t column) {
  return cells[(row * kRowCells + column) * 2];
}
uint8_t AttrAt(const ScreenCells& cells, std::size_t row, std::size_t column) {
  return cells[(row * kRowCells + column) * 2 + 1];
}

std::string Glyph(uint8_t code) { return Utf8(code == 0 ? kNullPicture : Cp437ToUnicode(code)); }

// The inverse of Glyph. The picture of code 0 is tested first because code page 437 has no such
// character and the lookup would find nothing for it.
std::optional<uint8_t> CodeOfGlyph(char32_t glyph) {
  if (glyph == kNullPicture) return uint8_t{0};
  return UnicodeToCp437(glyph);
}

// One symbol per attribute that occurs on the screen (or on either of two screens).
Symbols SymbolsFor(const ScreenCells& cells, const ScreenCells* other = nullptr) {
  static const std::u32string kSpareSymbols = SpareSymbols();
  Symbols symbols;
  // Attributes are the odd bytes. U'\0' marks one that has no symbol yet; a repeated attribute
  // leaves the map as it is.
  for (std::size_t i = 1; i < cells.size(); i += 2) symbols.emplace(cells[i], U'\0');
  if (other != nullptr)
    for (std::size_t i = 1; i < other->size(); i += 2) symbols.emplace((*other)[i], U'\0');
  std::u32string used;
  for (const KnownSymbol& known : kKnownSymbols) {
    auto found = symbols.find(known.attribute);
    if (found != symbols.end()) found->second = known.symbol;
    // Added whether or not the attribute occurs, so that a known symbol never stands for something
    // else on a screen without it.
    used += known.symbol;
  }
  std::size_t spare = 0;
  // The map runs in ascending order of attribute, so the same set of attributes gets the same
  // symbols each time: with 0x17 and 0x1F as the unknown ones, 0x17 takes A and 0x1F takes B. One
  // more attribute can shift those after it, which is why files are compared through their legend
  // and not symbol by symbol.
  for (auto& [attribute, symbol] : symbols) {
    if (symbol != U'\0') continue;
    while (used.find(kSpareSymbols[spare]) != std::u32string::npos) ++spare;
    symbol = kSpareSymbols[spare++];
  }
  return symbols;
}

// Two lines, tens above units, indented by the three characters of a row label so that each digit
// stands over its column. ParseSnapshot skips them by count without reading them.
std::string Ruler() {
  std::string tens = "   ", units = "   ";
  for (std::size_t column = 1; column <= kRowCells; ++column) {
    tens += column % 10 == 0 ? static_cast<char>('0' + column / 10 % 10) : ' ';
    units += static_cast<char>('0' + column % 10);
  }
  while (tens.back() == ' ') tens.pop_back();
  return tens + "\n" + units + "\n";
}

// Exactly three characters for rows 1 to 99, such as " 1 " for row 0; the parser and the mark
// lines count on that width.
std::string RowLabel(std::size_t row) {
  char label[4];
  std::snprintf(label, sizeof label, "%2zu ", row + 1);
  return label;
}

// The closing bar shows where trailing blanks end and lets the parser notice when they have been
// stripped.
std::string TextRow(const ScreenCells& cells, std::size_t row) {
  std::string text = RowLabel(row);
  for (std::size_t column = 0; column < kRowCells; ++column) text += Glyph(CharAt(cells, row, column));
  return text + "|";
}

// No bar is needed, as no symbol is a blank. The map must cover the attributes of these cells:
// at() throws for one it lacks.
std::string AttributeRow(const ScreenCells& cells, std::size_t row, const Symbols& symbols) {
  std::string text = RowLabel(row);
  for (std::size_t column = 0; column < kRowCells; ++column) AppendUtf8(symbols.at(AttrAt(cells, row, column)), text);
  return text;
}

// An expected file read back: cells, and the line each row came from for the report.
struct ExpectedScreen {
  ScreenCells cells{};
  std::array<std::string, kSnapshotRows> textLines, attributeLines;
};

// Reads an expected snapshot; on failure says which line is wrong and why.
std::optional<ExpectedScreen> ParseSnapshot(const std::string& text, std::string& error) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // With 25 rows the indexes are: ruler 0-1, text 2-26, "attributes" 27, ruler 28-29, attribute
  // rows 30-54, "legend" 55. This has to follow the order in which SnapshotText writes.
  const std::size_t textStart = 2, attributesHeader = textStart + kSnapshotRows,
                    attributeStart = attributesHeader + 3, legendHeader = attributeStart + kSnapshotRows;
  // The length is tested first, so the two header lines exist when they are looked at.
  if (lines.size() <= legendHeader || lines[attributesHeader] != "attributes" || lines[legendHeader] != "legend") {
    error = "not laid out as a snapshot (ruler, 25 text rows, \"attributes\", ruler, 25 rows, \"legend\")";
    return std::nullopt;
  }
  // Symbol to attribute, the reverse of Symbols. It is read before the rows because their cells
  // are resolved through it.
  std::map<char32_t, uint8_t> legend;
  for (std::size_t n = legendHeader + 1; n < lines.size(); ++n) {
    // A symbol, a blank, two hex digits, and the colours in words.
    std::u32string entry;
    // Lengths are counted in decoded characters, so a circled symbol counts as one. Text after the
    // two digits is ignored: the colour names serve the reader alone. An empty line after the
    // legend is refused as a malformed entry.
    const bool wellFormed = !DecodeUtf8(lines[n], entry) && entry.size() >= 4 && entry[1] == U' ' &&
                            std::isxdigit(static_cast<int>(entry[2])) && std::isxdigit(static_cast<int>(entry[3]));
    if (!wellFormed) {
      error = "line " + std::to_string(n + 1) + ": a legend entry is a symbol, a blank and two hex digits";
      return std::nullopt;
    }
    const char hex[3] = {static_cast<char>(entry[2]), static_cast<char>(entry[3]), '\0'};
    // Should a symbol be listed twice, the later entry wins.
    legend[entry[0]] = static_cast<uint8_t>(std::strtoul(hex, nullptr, 16));
  }
  ExpectedScreen expected;
  for (std::size_t row = 0; row < kSnapshotRows; ++row) {
    const std::string& textLine = lines[textStart + row];
    const std::string& attributeLine = lines[attributeStart + row];
    expected.textLines[row] = textLine;
    expected.attributeLines[row] = attributeLine;
    std::u32string glyphs;
    const std::string where = "line " + std::to_string(textStart + row + 1) + " (row " + std::to_string(row + 1) + ")";
    // The label is compared first: a line too short to hold it fails there, before substr(3) could
    // throw. After the label come 81 characters, the 80 cells and the bar.
    if (textLine.compare(0, 3, RowLabel(row)) != 0 || DecodeUtf8(std::string_view(textLine).substr(3), glyphs) ||
        glyphs.size() != kRowCells + 1 || glyphs.back() != U'|') {
      error = where + ": not the row number and 80 characters closed by \"|\"";
      return std::nullopt;
    }
    std::u32string symbols;
    if (attributeLine.compare(0, 3, RowLabel(row)) != 0 ||
        DecodeUtf8(std::string_view(attributeLine).substr(3), symbols) || symbols.size() != kRowCells) {
      error = "line " + std::to_string(attributeStart + row + 1) + ": not the row number and 80 symbols";
      return std::nullopt;
    }
    for (std::size_t column = 0; column < kRowCells; ++column) {
      const std::optional<uint8_t> code = CodeOfGlyph(glyphs[column]);
      const auto symbol = legend.find(symbols[column]);
      if (!code || symbol == legend.end()) {
        error = where + ", column " + std::to_string(column + 1) +
                (code ? ": an attribute symbol missing from the legend" : ": a character outside code page 437");
        return std::nullopt;
      }
      expected.cells[(row * kRowCells + column) * 2] = *code;
      expected.cells[(row * kRowCells + column) * 2 + 1] = symbol->second;
    }
  }
  return expected;
}

std::string DescribeCell(const ScreenCells& cells, std::size_t row, std::size_t column) {
  const uint8_t code = CharAt(cells, row, column), attribute = AttrAt(cells, row, column);
  return "'" + Glyph(code) + "' (" + std::to_string(code) + ") in " + Hex(attribute);
}

// Runs of differing cells of one row as "columns 14-19: ... expected ...".
std::string RowDifferences(const ScreenCells& seen, const ScreenCells& expected, std::size_t row) {
  std::string report;
  std::size_t column = 0;
  // A cell differs when either its character or its attribute does.
  auto same = [&](std::size_t c) {
    return CharAt(seen, row, c) == CharAt(expected, row, c) && AttrAt(seen, row, c) == AttrAt(expected, row, c);
  };
  while (column < kRowCells) {
    if (same(column)) {
      ++column;
      continue;
    }
    // Last column of the run, inclusive. Differences at indexes 13 to 18 are reported as "columns
    // 14-19"; the first four cells are spelled out and " ..." stands for the other two.
    std::size_t end = column;
    while (end + 1 < kRowCells && !same(end + 1)) ++end;
    report += "    column" + (end > column ? "s " + std::to_string(column + 1) + "-" + std::to_string(end + 1) : " " + std::to_string(column + 1)) +
              ":";
    for (std::size_t c = column; c <= end && c < column + 4; ++c)
      report += " " + DescribeCell(seen, row, c) + " expected " + DescribeCell(expected, row, c) + ";";
    if (end >= column + 4) report += " ...";
    report += "\n";
    column = end + 1;
  }
  return report;
}

// Carets under the differing cells, for the characters or for the attributes. With no difference
// the trailing blanks are stripped down to an empty string, by which Report knows to leave that
// pair of lines out.
std::string Marks(const ScreenCells& seen, const ScreenCells& expected, std::size_t row, bool text) {
  std::string marks = "   ";
  for (std::size_t column = 0; column < kRowCells; ++column) {
    const bool differs = text ? CharAt(seen, row, column) != CharAt(expected, row, column)
                              : AttrAt(seen, row, column) != AttrAt(expected, row, column);
    marks += differs ? '^' : ' ';
  }
  while (!marks.empty() && marks.back() == ' ') marks.pop_back();
  return marks;
}

// Every differing row: its runs of differing cells, both versions of its text and attributes with
// the differing cells marked, then the symbols of the seen screen.
std::string Report(const ScreenCells& cells, const ScreenCells& expected,
                   const std::array<std::string, kSnapshotRows>& textLines,
                   const std::array<std::string, kSnapshotRows>& attributeLines,
                   const Symbols& symbols) {
  std::string report;
  for (std::size_t row = 0; row < kSnapshotRows; ++row) {
    std::string differences = RowDifferences(cells, expected, row);
    if (differences.empty()) continue;
    report += "row " + std::to_string(row + 1) + ":\n" + differences;
    const std::string textMarks = Marks(cells, expected, row, true);
    if (!textMarks.empty())
      report += "  expected " + textLines[row] + "\n  seen     " + TextRow(cells, row) + "\n           " +
                textMarks + "\n";
    const std::string attributeMarks = Marks(cells, expected, row, false);
    if (!attributeMarks.empty())
      report += "  expected " + attributeLines[row] + "\n  seen     " + AttributeRow(cells, row, symbols) +
                "\n           " + attributeMarks + "\n";
  }
  // The parenthesis stays open on purpose: both callers append their own ending and close it.
  report += "(seen attribute symbols:";
  for (const auto& [attribute, symbol] : symbols) report += " " + Utf8(symbol) + "=" + Hex(attribute);
  return report;
}

std::filesystem::path SnapshotPath(const std::string& name) {
  return std::filesystem::path(TESSALUM_SOURCE_DIR) / "tests" / (name + ".txt");
}

// Any value other than exactly "1" leaves updating off.
bool Updating() {
  const char* update = std::getenv("TESSALUM_UPDATE_SNAPSHOTS");
  return update != nullptr && std::string_view(update) == "1";
}

}  // namespace

ScreenCells CellsOf(const Pc& pc) {
  ScreenCells cells;
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = pc.memory.ScreenByte(static_cast<uint32_t>(i));
  return cells;
}

// Takes as many leading bytes of the shot as the cells hold, the same range the overload for a
// live machine reads.
ScreenCells CellsOf(const ScreenShot& shot) {
  ScreenCells cells;
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = shot.bytes[i];
  return cells;
}

// ParseSnapshot reads this layout back, so a change to one needs the same change in the other. The
// legend comes out in ascending order of attribute.
std::string SnapshotText(const ScreenCells& cells) {
  const Symbols symbols = SymbolsFor(cells);
  std::string text = Ruler();
  for (std::size_t row = 0; row < kSnapshotRows; ++row) text += TextRow(cells, row) + "\n";
  text += "attributes\n" + Ruler();
  for (std::size_t row = 0; row < kSnapshotRows; ++row) text += AttributeRow(cells, row, symbols) + "\n";
  text += "legend\n";
  for (const auto& [attribute, symbol] : symbols)
    text += Utf8(symbol) + " " + Hex(attribute) + " " + Describe(attribute) + "\n";
  return text;
}

testing::AssertionResult MatchesSnapshot(const ScreenCells& cells, const std::string& name) {
  const std::filesystem::path path = SnapshotPath(name);
  // Updating succeeds without comparing anything, so a run in this mode says nothing about whether
  // the screen was right.
  if (Updating()) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << SnapshotText(cells);
    std::fprintf(stderr, "rewrote %s\n", path.string().c_str());
    return testing::AssertionSuccess();
  }
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return testing::AssertionFailure() << "no expected snapshot " << path.string()
                                       << "; run the test with TESSALUM_UPDATE_SNAPSHOTS=1 to write it from "
                                          "this screen, and check it by eye:\n"
                                       << SnapshotText(cells);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return MatchesSnapshotText(cells, file, path.string());
}

testing::AssertionResult MatchesSnapshotText(const ScreenCells& cells, const std::string& text,
                                             const std::string& origin) {
  std::string error;
  const std::optional<ExpectedScreen> expected = ParseSnapshot(text, error);
  if (!expected) return testing::AssertionFailure() << origin << ": " << error;
  // Bytes are compared, not text: a file with other symbols still matches if its legend leads to
  // the same attributes.
  if (expected->cells == cells) return testing::AssertionSuccess();

  return testing::AssertionFailure() << "the screen differs from " << origin << ":\n"
                                     << Report(cells, expected->cells, expected->textLines, expected->attributeLines,
                                               SymbolsFor(cells))
                                     << "; TESSALUM_UPDATE_SNAPSHOTS=1 rewrites the file from this screen)";
}

testing::AssertionResult SameScreen(const ScreenCells& seen, const ScreenCells& expected) {
  if (seen == expected) return testing::AssertionSuccess();
  std::array<std::string, kSnapshotRows> textLines, attributeLines;
  // Symbols are drawn from both screens, so that an attribute found in just one has a symbol too
  // and a symbol means the same in the expected and the seen rows.
  const Symbols symbols = SymbolsFor(seen, &expected);
  for (std::size_t row = 0; row < kSnapshotRows; ++row) {
    textLines[row] = TextRow(expected, row);
    attributeLines[row] = AttributeRow(expected, row, symbols);
  }
  return testing::AssertionFailure() << "the screen differs from the one expected:\n"
                                     << Report(seen, expected, textLines, attributeLines, symbols) << ")";
}

}  // namespace tessalum::test
