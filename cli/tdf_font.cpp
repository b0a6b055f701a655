// Writing and reading TheDraw-style fonts.
#include "cli/tdf_font.h"

#include <algorithm>
#include <array>

namespace tessalum {

namespace {

// Converts between a GlyphFont and the bytes of a TheDraw-style font file. EncodeTdfFont writes a
// 233-byte header whose block size and offset words start as zeros and are patched while the glyph
// block is built separately, then appends that block. DecodeTdfFont checks the signature, header
// length, marker, type and block size in that order, each check making the following reads
// possible, and then decodes glyphs through the offset table. Problems come back as text, an empty
// string meaning success. Offsets count from the start of the glyph block, not of the file.
constexpr std::array<uint8_t, 4> kFontMarker = {0x55, 0xAA, 0x00, 0xFF};
constexpr std::size_t kFontStart = kTdfSignature.size();  // 20
constexpr std::size_t kNameLengthAt = kFontStart + 4;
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

// Low byte first: 0x34 followed by 0x12 gives 0x1234. There is no bounds check, so the caller must
// know that both bytes exist.
uint16_t WordAt(std::span<const uint8_t> bytes, std::size_t at) {
  return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Overwrites two bytes that must already be there and keeps only the low 16 bits of value.
void PutWord(std::vector<uint8_t>& bytes, std::size_t at, std::size_t value) {
  bytes[at] = static_cast<uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// The character byte a cell is written with: the two codes that end rows and glyphs are replaced.
uint8_t WrittenCharacter(uint8_t code, bool& noteChanged) {
  // Not noted as a change, since code 0 is drawn as a space anyway.
  if (code == kGlyphEnd) return ' ';
  if (code == kRowEnd) {
    noteChanged = true;
    return 0x0E;
  }
  return code;
}

// A glyph takes 3 + height * (2 * width + 1) bytes, so one of 2 columns and 1 row takes 8.
void AppendGlyph(const Glyph& glyph, std::vector<uint8_t>& block, bool& noteChanged) {
  block.push_back(static_cast<uint8_t>(glyph.width));
  block.push_back(static_cast<uint8_t>(glyph.height));
  for (int row = 0; row < glyph.height; ++row) {
    for (int column = 0; column < glyph.width; ++column) {
      const uint16_t cell = glyph.At(row, column);
      block.push_back(WrittenCharacter(static_cast<uint8_t>(cell & 0xFF), noteChanged));
      // The attribute needs no replacing, even when it is 0 or 0x0D: ReadGlyph takes the byte
      // after a colour character as its attribute without testing it for an end code.
      block.push_back(static_cast<uint8_t>(cell >> 8));
    }
    block.push_back(kRowEnd);
  }
  block.push_back(kGlyphEnd);
}

// Decodes one glyph by walking its bytes until the end byte, and keeps it in font only then, so a
// glyph that fails is not added.
std::string ReadGlyph(std::span<const uint8_t> block, std::size_t offset, uint8_t type, char32_t character,
                      ImportedFont& font) {
  const std::string where = "character " + CharacterLabel(character);
  if (offset >= block.size())
    return where + ": its offset " + std::to_string(offset) + " lies outside the glyph block of " +
           std::to_string(block.size()) + " bytes";
  // The check above keeps offset below the size, so this subtraction cannot wrap.
  if (block.size() - offset < 2) return where + ": the glyph block ends in its width and height";
  GlyphBuilder builder;
  // The size the glyph declares counts, as its advance in the font, even where its rows are shorter.
  builder.Reach(block[offset + 1], block[offset]);
  int row = 0;
  int column = 0;
  for (std::size_t at = offset + 2;;) {
    if (at >= block.size()) return where + ": its cells run past the end of the glyph block (no end byte 0)";
    const uint8_t code = block[at++];
    if (code == kGlyphEnd) break;
    if (code == kRowEnd) {
      // Reaching the next row here lets a row without cells still count towards the height.
      builder.Reach(++row, 0);
      column = 0;
      continue;
    }
    uint16_t cell = 0;
    if (type == kColourType) {
      if (at >= block.size()) return where + ": the glyph block ends inside a cell, before its attribute";
      // Character in the low byte, attribute in the high one: 0x41 then 0x1E becomes 0x1E41.
      cell = static_cast<uint16_t>(code | block[at++] << 8);
    } else {
      // Block fonts store no attributes, so each visible character gets the plain one.
      cell = code == ' ' || code == 0xFF ? kBlankCell : static_cast<uint16_t>(kPlainAttribute << 8 | code);
    }
    builder.Put(row, column++, cell);
  }
  KeepGlyph(font, character, builder);
  return {};
}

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
  // A 5-byte name ends at byte 30 and is padded to 41, so the type byte lands at its fixed place.
  bytes.resize(kTypeAt, 0);  // the name's padding and the 4 unused bytes
  bytes.push_back(kColourType);
  bytes.push_back(static_cast<uint8_t>(std::clamp(letterSpacing, 0, kMostTdfSpacing)));
  // Makes room for the block size and the offsets, which PutWord can only overwrite.
  bytes.resize(kBlockAt, 0);

  std::vector<uint8_t> block;
  for (int slot = 0; slot < kOffsetCount; ++slot) {
    const auto character = static_cast<char32_t>('!' + slot);
    const Glyph* glyph = font.Find(character);
    // A glyph that shows nothing is stored like a missing one, so reading the file back does not
    // restore it.
    if (glyph == nullptr || !ShowsSomething(*glyph)) {
      PutWord(bytes, kOffsetsAt + 2 * static_cast<std::size_t>(slot), kNoGlyph);
      continue;
    }
    // Taken before the glyph is appended, so it points at the glyph's width byte; the first one
    // stored has offset 0.
    PutWord(bytes, kOffsetsAt + 2 * static_cast<std::size_t>(slot), block.size());
    bool noteChanged = false;
    AppendGlyph(*glyph, block, noteChanged);
    if (noteChanged) encoding.notesChanged.push_back(character);
  }
  // 78 glyphs of at most 14 rows of 16 cells take at most 36,270 bytes: the word always holds it.
  PutWord(bytes, kBlockSizeAt, block.size());
  bytes.insert(bytes.end(), block.begin(), block.end());
  bytes.push_back(0);  // no further font
  return encoding;
}

// The file name without folders and last extension, cut to the name field: "fonts/big.one.tdf"
// gives "big.one". A dot in first place starts no extension, so ".tdf" stays whole.
std::string TdfFontName(std::string_view path) {
  std::string_view base = path.substr(path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1);
  const std::size_t dot = base.find_last_of('.');
  if (dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);
  std::string name(base.substr(0, kTdfNameBytes));
  for (char& c : name)
    if (static_cast<uint8_t>(c) < 0x20 || c == 0x7F) c = '_';
  return name.empty() ? "TESSALUM" : name;
}

bool HasTdfSignature(std::span<const uint8_t> bytes) {
  // The length test must come first, as std::equal reads as many bytes as the signature has.
  return bytes.size() >= kTdfSignature.size() &&
         std::equal(kTdfSignature.begin(), kTdfSignature.end(), bytes.begin(),
                    [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

std::string DecodeTdfFont(std::span<const uint8_t> bytes, ImportedFont& font) {
  // Clears what an earlier call left; a failure at a later glyph still leaves the glyphs read
  // before it.
  font = ImportedFont{};
  if (!HasTdfSignature(bytes)) return "not a TheDraw-style font: it does not start with the signature \"TheDraw FONTS file\"";
  // From here on every header read is in bounds, and the subtraction of kBlockAt below cannot
  // wrap.
  if (bytes.size() < kBlockAt)
    return "the file ends in its first font's header, " + std::to_string(bytes.size() - kFontStart) + " of its " +
           std::to_string(kBlockAt - kFontStart) + " bytes";
  if (!std::equal(kFontMarker.begin(), kFontMarker.end(), bytes.begin() + kFontStart))
    return "no font follows the signature (the font marker 55 AA 00 FF is missing)";
  const uint8_t type = bytes[kTypeAt];
  if (type == kOutlineType) return "an outline font is not supported (only colour and block fonts are)";
  if (type != kBlockType && type != kColourType) return "unknown font type " + std::to_string(type);
  const std::size_t blockSize = WordAt(bytes, kBlockSizeAt);
  if (bytes.size() - kBlockAt < blockSize)
    return "the first font's glyph block of " + std::to_string(blockSize) + " bytes runs past the end of the file (" +
           std::to_string(bytes.size() - kBlockAt) + " bytes follow its header)";
  // Confines glyph reads to this font's block, so a bad offset cannot reach bytes that follow it.
  const std::span<const uint8_t> block = bytes.subspan(kBlockAt, blockSize);
  font.font.letterSpacing = bytes[kSpacingAt];
  // The length byte can claim up to 255, which would run into the fields after the name.
  const std::size_t nameBytes = std::min<std::size_t>(bytes[kNameLengthAt], kTdfNameBytes);
  const std::span<const uint8_t> name = bytes.subspan(kNameLengthAt + 1, nameBytes);
  font.font.name.assign(name.begin(), name.end());
  for (const char character : kCharacterSet) {
    // The table starts at '!', so 'A' is slot 32 with its word at 45 + 64 = 109.
    const auto slot = static_cast<std::size_t>(character - '!');
    const uint16_t offset = WordAt(bytes, kOffsetsAt + 2 * slot);
    if (offset == kNoGlyph) continue;
    if (std::string problem = ReadGlyph(block, offset, type, static_cast<char32_t>(character), font); !problem.empty())
      return problem;
  }
  return {};
}

}  // namespace tessalum
