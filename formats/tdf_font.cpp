// Writing and reading TheDraw-style fonts.
#include "formats/tdf_font.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "platform/text/code_page_437.h"
#include "platform/text/utf8.h"

#include "platform/host/path_names.h"

namespace tessalum {

namespace {

// Writes one TheDraw-style colour font and reads any colour or block font of such a file back.
// Encoding lays out the fixed header first, fills in its offsets while the glyph block grows, and
// appends the block last. Decoding starts with the directory, which walks from font to font and
// lists those that lie wholly within the file; the glyphs of the chosen one are then read within
// its own block. The positions below count from the start of a file whose first font begins at 20,
// so code that works from a font's marker subtracts kFontStart.
constexpr std::array<uint8_t, 4> kFontMarker = {0x55, 0xAA, 0x00, 0xFF};
constexpr std::size_t kFontStart = kTdfSignature.size();  // 20
constexpr std::size_t kNameLengthAt = kFontStart + 4;
// The name's length stands at 24, its 12 bytes at 25 to 36 and the 4 unused bytes at 37 to 40,
// which puts the type at 41.
constexpr std::size_t kTypeAt = kNameLengthAt + 1 + kTdfNameBytes + 4;  // 41
constexpr std::size_t kSpacingAt = kTypeAt + 1;
constexpr std::size_t kBlockSizeAt = kSpacingAt + 1;  // 43
constexpr std::size_t kOffsetsAt = kBlockSizeAt + 2;  // 45
constexpr int kOffsetCount = 94;                      // '!' to '~'
constexpr std::size_t kBlockAt = kOffsetsAt + 2 * kOffsetCount;
static_assert(kBlockAt == 233);

constexpr uint8_t kOutlineType = 0;
constexpr uint8_t kBlockType = 1;
constexpr uint8_t kColourType = 2;
constexpr uint8_t kRowEnd = 0x0D;
constexpr uint8_t kGlyphEnd = 0x00;
constexpr uint16_t kNoGlyph = 0xFFFF;

// Low byte first: 2C 01 reads as 0x012C, 300. Nothing is checked here, so the caller must know
// that at + 1 lies within bytes.
uint16_t WordAt(std::span<const uint8_t> bytes, std::size_t at) {
  return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Overwrites two bytes that must already exist; bits of value above the sixteenth are dropped.
void PutWord(std::vector<uint8_t>& bytes, std::size_t at, std::size_t value) {
  bytes[at] = static_cast<uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// TheDraw's marker byte: directly before a row's or the glyph's end, with no attribute after it,
// it is no cell.
constexpr uint8_t kMarker = '&';

// The cell as it is written. The two codes that end rows and glyphs cannot stand as a character:
// code 0 becomes a blank in the same colours (it shows the same), code 13 (a note) the double note.
// A '&' whose attribute is one of those codes reads back as the marker, which no byte sequence
// avoids: in attribute 0x00 it shows nothing, so a blank in 0x00 shows the same; in 0x0D (light
// magenta) it is written in 0x05, the same glyph without the bright bit.
uint16_t WrittenCell(uint16_t cell, TdfEncoding& encoding, char32_t character) {
  auto code = static_cast<uint8_t>(cell & 0xFF);
  auto attribute = static_cast<uint8_t>(cell >> 8);
  if (code == kGlyphEnd) code = ' ';
  if (code == kRowEnd) {
    code = 0x0E;
    // Characters are encoded one after another, so comparing with the last entry is enough to list
    // each one once, however many notes it has.
    if (encoding.notesChanged.empty() || encoding.notesChanged.back() != character) encoding.notesChanged.push_back(character);
  }
  // This applies in any column, not just a row's last: the reader tests the byte after a '&'
  // before it takes it for an attribute.
  if (code == kMarker && (attribute == kRowEnd || attribute == kGlyphEnd)) {
    if (attribute == kGlyphEnd) code = ' ';
    else
      attribute = 0x05;
    if (encoding.markersChanged.empty() || encoding.markersChanged.back().character != character)
      encoding.markersChanged.push_back({character, 0});
    ++encoding.markersChanged.back().cells;
  }
  return static_cast<uint16_t>(attribute << 8 | code);
}

// A glyph of one 'A' in 0x07 becomes 01 01 41 07 0D 00. In general it takes 3 + height * (2 *
// width + 1) bytes, 465 for 14 rows of 16 cells. Width and height must fit a byte each.
void AppendGlyph(const Glyph& glyph, char32_t character, std::vector<uint8_t>& block, TdfEncoding& encoding) {
  block.push_back(static_cast<uint8_t>(glyph.width));
  block.push_back(static_cast<uint8_t>(glyph.height));
  for (int row = 0; row < glyph.height; ++row) {
    for (int column = 0; column < glyph.width; ++column) {
      const uint16_t cell = WrittenCell(glyph.At(row, column), encoding, character);
      block.push_back(static_cast<uint8_t>(cell & 0xFF));
      block.push_back(static_cast<uint8_t>(cell >> 8));
    }
    block.push_back(kRowEnd);
  }
  block.push_back(kGlyphEnd);
}

// at must lie within the block. A '&' that is the block's last byte has no end after it and so is
// not a marker.
bool MarkerAt(std::span<const uint8_t> block, std::size_t at) {
  return block[at] == kMarker && at + 1 < block.size() && (block[at + 1] == kRowEnd || block[at + 1] == kGlyphEnd);
}

// One glyph as read, rows of cells of any length.
struct ReadCells {
  int width = 0;
  int height = 0;
  std::vector<std::vector<uint16_t>> rows;
};

std::string ReadGlyph(std::span<const uint8_t> block, std::size_t offset, uint8_t type, const std::string& where,
                      ReadCells& glyph) {
  if (offset >= block.size())
    return where + ": its offset " + std::to_string(offset) + " lies outside the glyph block of " +
           std::to_string(block.size()) + " bytes";
  if (block.size() - offset < 2) return where + ": the glyph block ends in its width and height";
  // The size the glyph declares counts, as its advance in the font, even where its rows are shorter.
  glyph.width = block[offset];
  glyph.height = block[offset + 1];
  // One row is open from the start, so the first cells have somewhere to go before any row end is
  // seen.
  glyph.rows.assign(1, {});
  for (std::size_t at = offset + 2;;) {
    if (at >= block.size()) return where + ": its cells run past the end of the glyph block (no end byte 0)";
    // Steps onto the end byte after the marker, which MarkerAt has just found to be within the
    // block, so the read below needs no second check.
    if (MarkerAt(block, at)) ++at;
    const uint8_t code = block[at++];
    if (code == kGlyphEnd) break;
    if (code == kRowEnd) {
      glyph.rows.emplace_back();
      continue;
    }
    uint16_t cell = 0;
    if (type == kColourType) {
      if (at >= block.size()) return where + ": the glyph block ends inside a cell, before its attribute";
      // The attribute is consumed together with its character, so a 0 or 13 in that place does not
      // end the glyph or the row. The bytes 41 1F give the cell 0x1F41.
      cell = static_cast<uint16_t>(code | block[at++] << 8);
    } else {
      // A block font's byte 0xDB becomes 0x07DB, while 32 and 255 both become the one blank cell.
      cell = code == ' ' || code == 0xFF ? kBlankCell : static_cast<uint16_t>(kPlainAttribute << 8 | code);
    }
    glyph.rows.back().push_back(cell);
    // A row longer than the declared width widens the glyph, which DecodeTdfFont relies on when it
    // copies rows into a grid of that width.
    glyph.width = std::max(glyph.width, static_cast<int>(glyph.rows.back().size()));
  }
  // At most one empty row is dropped. Cells followed by 0D 0D 00 leave two rows, the second blank,
  // and a last row without its 0D is kept.
  if (glyph.rows.back().empty()) glyph.rows.pop_back();  // the last row's end, or no row at all
  glyph.height = std::max(glyph.height, static_cast<int>(glyph.rows.size()));
  return {};
}

// A font's name as a message or a listing shows it: code page 437 as Unicode, control codes '?'.
std::string ShownName(std::span<const uint8_t> name) {
  std::string shown;
  for (uint8_t byte : name) {
    // A 0 ends the name even when the length byte counts further.
    if (byte == 0) break;
    if (byte < 0x20 || byte == 0x7F) shown += '?';
    else
      AppendUtf8(Cp437ToUnicode(byte), shown);
  }
  return shown;
}

std::string TypeName(uint8_t type) {
  switch (type) {
    case kOutlineType: return "outline";
    case kBlockType: return "block";
    case kColourType: return "colour";
    default: return "type " + std::to_string(type);
  }
}

std::string Ordinal(int number) { return "font " + std::to_string(number); }

}  // namespace

TdfEncoding EncodeTdfFont(const GlyphFont& font, std::string_view name, int letterSpacing) {
  TdfEncoding encoding;
  std::vector<uint8_t>& bytes = encoding.bytes;
  bytes.reserve(kBlockAt);  // the header at once (which also spares GCC 12 a false -Warray-bounds at -O3)
  bytes.assign(kTdfSignature.begin(), kTdfSignature.end());
  bytes.insert(bytes.end(), kFontMarker.begin(), kFontMarker.end());
  const std::string_view shownName = name.substr(0, kTdfNameBytes);
  bytes.push_back(static_cast<uint8_t>(shownName.size()));
  bytes.insert(bytes.end(), shownName.begin(), shownName.end());
  bytes.resize(kTypeAt, 0);  // the name's padding and the 4 unused bytes
  bytes.push_back(kColourType);
  bytes.push_back(static_cast<uint8_t>(std::clamp(letterSpacing, 0, kMostTdfSpacing)));
  // Zeros hold the place of the block size and the 94 offsets, which become known as the glyphs
  // are encoded; PutWord needs those bytes to exist.
  bytes.resize(kBlockAt, 0);

  std::vector<uint8_t> block;
  for (int slot = 0; slot < kOffsetCount; ++slot) {
    const auto character = static_cast<char32_t>('!' + slot);
    const Glyph* glyph = font.Find(character);
    if (glyph == nullptr) {
      PutWord(bytes, kOffsetsAt + 2 * static_cast<std::size_t>(slot), kNoGlyph);
      continue;
    }
    // The block's size before the glyph is appended is the glyph's offset, so this must come
    // before AppendGlyph. The first glyph gets 0 and, if it took 6 bytes, the next gets 6.
    PutWord(bytes, kOffsetsAt + 2 * static_cast<std::size_t>(slot), block.size());
    AppendGlyph(*glyph, character, block, encoding);
  }
  // 78 glyphs of at most 14 rows of 16 cells take at most 36,270 bytes: the word always holds it.
  PutWord(bytes, kBlockSizeAt, block.size());
  bytes.insert(bytes.end(), block.begin(), block.end());
  bytes.push_back(0);  // no further font
  return encoding;
}

std::string TdfFontName(std::string_view path) {
  std::string name(StemOf(path).substr(0, kTdfNameBytes));
  // The cast keeps bytes from 0x80 up as they are; where char is signed they would compare as
  // negative and turn into '_'.
  for (char& c : name)
    if (static_cast<uint8_t>(c) < 0x20 || c == 0x7F) c = '_';
  return name.empty() ? "TESSALUM" : name;
}

bool HasTdfSignature(std::span<const uint8_t> bytes) {
  // The size is tested first because std::equal reads as many bytes as the signature has.
  return bytes.size() >= kTdfSignature.size() &&
         std::equal(kTdfSignature.begin(), kTdfSignature.end(), bytes.begin(),
                    [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

bool TdfFontEntry::Readable() const { return type == kColourType || type == kBlockType; }

std::string ReadTdfDirectory(std::span<const uint8_t> bytes, TdfDirectory& directory) {
  directory = TdfDirectory{};
  if (!HasTdfSignature(bytes)) return "not a TheDraw-style font: it does not start with the signature \"TheDraw FONTS file\"";
  // Each pass either stops or moves on by at least the 213 header bytes, so the walk ends.
  for (std::size_t at = kFontStart; at < bytes.size();) {
    const int number = static_cast<int>(directory.fonts.size()) + 1;
    const std::span<const uint8_t> rest = bytes.subspan(at);
    const bool marked = rest.size() >= kFontMarker.size() && std::equal(kFontMarker.begin(), kFontMarker.end(), rest.begin());
    // Anything but a font marker ends the list of fonts (a 0, a SAUCE record, padding).
    if (!marked) break;
    // From here on the whole header is known to be present, so the fields below are read without
    // further checks.
    if (rest.size() < kBlockAt - kFontStart) {
      directory.problem = "the file ends in " + std::string(number == 1 ? "its first font" : Ordinal(number)) + "'s header, " + std::to_string(rest.size()) +
                          " of its " + std::to_string(kBlockAt - kFontStart) + " bytes";
      break;
    }
    TdfFontEntry entry;
    entry.number = number;
    entry.headerAt = at;
    // A length byte above 12 is cut down, so the name cannot run on into the unused bytes and the
    // type.
    const std::size_t nameLength = std::min<std::size_t>(rest[kNameLengthAt - kFontStart], kTdfNameBytes);
    const std::span<const uint8_t> name = rest.subspan(kNameLengthAt - kFontStart + 1, nameLength);
    entry.name = ShownName(name);
    entry.rawName.assign(name.begin(), name.end());
    entry.type = rest[kTypeAt - kFontStart];
    entry.typeName = TypeName(entry.type);
    entry.spacing = rest[kSpacingAt - kFontStart];
    entry.blockSize = WordAt(rest, kBlockSizeAt - kFontStart);
    for (int slot = 0; slot < kOffsetCount; ++slot)
      if (WordAt(rest, kOffsetsAt - kFontStart + 2 * static_cast<std::size_t>(slot)) != kNoGlyph) ++entry.characters;
    // The header check above keeps this subtraction from wrapping below zero.
    if (rest.size() - (kBlockAt - kFontStart) < entry.blockSize) {
      directory.problem = std::string(number == 1 ? "the first font" : Ordinal(number)) + "'s glyph block of " + std::to_string(entry.blockSize) +
                          " bytes runs past the end of the file (" + std::to_string(rest.size() - (kBlockAt - kFontStart)) +
                          " bytes follow its header)";
      break;
    }
    // Only a font whose header and block are whole gets here, which lets DecodeTdfFont take both
    // as subspans without checking them again.
    directory.fonts.push_back(entry);
    at += kBlockAt - kFontStart + entry.blockSize;
  }
  // A problem met after at least one whole font is no failure: it stays in directory.problem and
  // the fonts before it remain usable.
  if (directory.fonts.empty()) {
    if (!directory.problem.empty()) return directory.problem;
    // Reached when no marker was found at all. A file of 30 bytes is then reported as holding 10
    // of the header's 213.
    if (bytes.size() < kBlockAt)
      return "the file ends in its first font's header, " + std::to_string(bytes.size() - kFontStart) + " of its " +
             std::to_string(kBlockAt - kFontStart) + " bytes";
    return "no font follows the signature (the font marker 55 AA 00 FF is missing)";
  }
  return {};
}

std::string UsableFontsAfter(const TdfDirectory& directory, int number) {
  std::string list;
  int count = 0;
  for (const TdfFontEntry& entry : directory.fonts) {
    // Fonts up to number are passed over, so the hint names just the later ones that the reader
    // accepts.
    if (entry.number <= number || (entry.type != kBlockType && entry.type != kColourType)) continue;
    list += (count++ == 0 ? "" : ", ") + std::to_string(entry.number) + " '" + entry.name + "' (" + entry.typeName + ")";
  }
  if (count == 0) return {};
  return (count == 1 ? "font " : "fonts ") + list + " of this file can be used (--font N)";
}

std::string DecodeTdfFont(std::span<const uint8_t> bytes, int number, GlyphFont& font) {
  // The caller's font is emptied at once and its height may be raised before a later glyph fails,
  // so use it only when the returned text is empty.
  font = GlyphFont{};
  TdfDirectory directory;
  if (std::string problem = ReadTdfDirectory(bytes, directory); !problem.empty()) return problem;
  const int count = static_cast<int>(directory.fonts.size());
  if (number < 1 || number > count) {
    // With two whole fonts and a third cut short, asking for font 3 tells why it is cut short;
    // asking for 4 says there is no such font.
    if (!directory.problem.empty() && number == count + 1) return directory.problem;
    return "there is no font " + std::to_string(number) + ": the file holds " +
           (count == 1 ? std::string("one font") : std::to_string(count) + " fonts");
  }
  const TdfFontEntry& entry = directory.fonts[static_cast<std::size_t>(number - 1)];
  const std::string named = count > 1 ? Ordinal(number) + " '" + entry.name + "'" : "the font";
  if (!entry.Readable()) {
    std::string problem;
    if (count == 1)
      problem = entry.type == kOutlineType ? "an outline font is not supported (only colour and block fonts are)"
                                           : "unknown font type " + std::to_string(entry.type);
    else
      problem = entry.type == kOutlineType
                    ? named + " is an outline font, which is not supported (only colour and block fonts are)"
                    : named + " has the unknown font type " + std::to_string(entry.type);
    if (const std::string others = UsableFontsAfter(directory, number); !others.empty()) problem += "; " + others;
    return problem;
  }
  const std::span<const uint8_t> header = bytes.subspan(entry.headerAt);
  const std::span<const uint8_t> block = bytes.subspan(entry.headerAt + kBlockAt - kFontStart, entry.blockSize);
  // Glyphs are first held as the rows actually read, and the full grids are made after the total
  // has been checked. A glyph of 3 bytes can declare 255 by 255, and all 94 offsets may point at
  // it, which would ask for 6,112,350 cells.
  std::vector<std::pair<char32_t, ReadCells>> glyphs;
  uint64_t cells = 0;
  for (int slot = 0; slot < kOffsetCount; ++slot) {
    const uint16_t offset = WordAt(header, kOffsetsAt - kFontStart + 2 * static_cast<std::size_t>(slot));
    if (offset == kNoGlyph) continue;
    const char32_t code = static_cast<char32_t>('!' + slot);
    const std::string where = (count > 1 ? Ordinal(number) + ", character " : "character ") +
                              CharacterLabel(code);
    ReadCells glyph;
    // One malformed glyph refuses the whole font.
    if (std::string problem = ReadGlyph(block, offset, entry.type, where, glyph); !problem.empty()) return problem;
    font.height = std::max(font.height, glyph.height);
    cells += static_cast<uint64_t>(glyph.width) * static_cast<uint64_t>(glyph.height);
    glyphs.emplace_back(code, std::move(glyph));
  }
  if (cells > kMostFontCells)
    return named + ": its glyphs would take more than " + std::to_string(kMostFontCells) + " cells";
  font.letterSpacing = entry.spacing;
  font.name = entry.rawName;
  for (auto& [code, read] : glyphs) {
    Glyph glyph;
    glyph.width = read.width;
    glyph.height = read.height;
    // Starting from blanks fills whatever the rows leave open. With a width of 3 and rows of 2 and
    // 3 cells, the second row starts at index 3 and index 2 stays blank.
    glyph.cells.assign(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height), kBlankCell);
    for (std::size_t row = 0; row < read.rows.size(); ++row)
      std::copy(read.rows[row].begin(), read.rows[row].end(),
                glyph.cells.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(glyph.width)));
    font.glyphs.insert_or_assign(code, std::move(glyph));
  }
  return {};
}

}  // namespace tessalum
