// Scan codes of the PC keyboard (US layout).
#include "platform/pc/pc_key_codes.h"

#include <array>

namespace tessalum {

namespace {

// Scan codes of the keys typing 'a'..'z'.
constexpr std::array<uint8_t, 26> kLetterScan = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// Scan codes of the keys typing the printable ASCII characters 32-126, shifted or not.
constexpr std::array<uint8_t, 95> BuildPrintableScan() {
  // Slot i holds the scan code of character 32 + i. Slots start at zero and the loops below fill
  // them all, so a shifted symbol and its unshifted partner share one code.
  std::array<uint8_t, 95> scan{};
  const char* symbols = " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
  const uint8_t symbolScan[] = {57, 2, 40, 4, 5, 6, 8, 40, 10, 11, 9, 13, 51, 12, 52, 53, 39,
                                39, 51, 13, 52, 53, 3, 26, 43, 27, 7, 12, 41, 26, 43, 27, 41};
  // The two lists run in parallel, so a symbol added to one needs its code at the same position in
  // the other: '!' (33) is second in both and puts 2 in slot 1.
  for (int i = 0; symbols[i] != 0; ++i) scan[static_cast<uint8_t>(symbols[i]) - 32u] = symbolScan[i];
  for (int d = 1; d <= 9; ++d) scan['0' + d - 32] = static_cast<uint8_t>(d + 1);
  scan['0' - 32] = 11;
  for (int l = 0; l < 26; ++l) {
    scan['a' + l - 32] = kLetterScan[static_cast<std::size_t>(l)];
    scan['A' + l - 32] = kLetterScan[static_cast<std::size_t>(l)];
  }
  return scan;
}
// Built at compile time, so an index outside the table would stop the build.
constexpr std::array<uint8_t, 95> kPrintableScan = BuildPrintableScan();

// Per named key: plain, Ctrl and Alt scan codes of the editing keys, in NamedKey order.
struct EditingScans {
  uint8_t plain, ctrl, alt;
};
// The row order must match NamedKey, and the row count marks where NamedKeyCode starts treating
// keys as function keys.
constexpr std::array<EditingScans, 10> kEditing = {{
    {72, 141, 152},  // Up
    {80, 145, 160},  // Down
    {75, 115, 155},  // Left
    {77, 116, 157},  // Right
    {71, 119, 151},  // Home
    {79, 117, 159},  // End
    {82, 146, 162},  // Insert
    {83, 147, 163},  // Delete
    {73, 132, 153},  // PageUp
    {81, 118, 161},  // PageDown
}};

// F11 and F12 have ranges of their own, two codes per modifier: Ctrl+F12 is 137 + 1 = 138, while
// Shift+F10 is 84 + 9 = 93.
uint8_t FunctionScan(int number, KeyModifiers m) {  // number 1-12
  if (number >= 11) {
    const int extra = number - 11;
    if (m.ctrl) return static_cast<uint8_t>(137 + extra);
    if (m.alt) return static_cast<uint8_t>(139 + extra);
    if (m.shift) return static_cast<uint8_t>(135 + extra);
    return static_cast<uint8_t>(133 + extra);
  }
  const int index = number - 1;
  if (m.ctrl) return static_cast<uint8_t>(94 + index);
  if (m.alt) return static_cast<uint8_t>(104 + index);
  if (m.shift) return static_cast<uint8_t>(84 + index);
  return static_cast<uint8_t>(59 + index);
}

}  // namespace

// Parameter 6 gives bits 5, Shift and Ctrl. Bit 8 is accepted but ignored, so 9 means no modifier,
// as does a value outside 2-16.
KeyModifiers KeyModifiers::FromParameter(int parameter) {
  if (parameter < 2 || parameter > 16) return {};
  const int bits = parameter - 1;
  return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
}

BiosKey NamedKeyCode(NamedKey key, KeyModifiers m) {
  const auto index = static_cast<std::size_t>(key);
  // kF1 has index 10, so 10 - 10 + 1 gives function key 1. Shift on an editing key falls through
  // to its plain code.
  if (index >= kEditing.size())
    return {0, FunctionScan(static_cast<int>(index - kEditing.size()) + 1, m)};
  const EditingScans& s = kEditing[index];
  return {0, m.ctrl ? s.ctrl : m.alt ? s.alt
                                     : s.plain};
}

// The switch must come first: it keeps Backspace, Tab, Enter and Esc from reading as Ctrl with a
// letter or symbol, and keeps 0 and 27-31 from indexing outside the tables below.
BiosKey ByteKey(uint8_t byte) {
  switch (byte) {
    case 0: return {0, 3};
    case 8:
    case 127: return {8, 14};
    case 9: return {9, 15};
    case 13: return {13, 28};
    case 27: return {27, 1};
    case 28: return {28, 43};
    case 29: return {29, 27};
    case 30: return {30, 7};
    case 31: return {31, 12};
    default: break;
  }
  // Byte 1 takes the scan code of 'a' and byte 10 that of 'j'.
  if (byte < 27) return {byte, kLetterScan[byte - 1u]};
  if (byte < 127) return {byte, kPrintableScan[byte - 32u]};
  return {byte, 0};
}

// Input decoding dereferences the answers for '[' and 'O' unchecked, so both must keep returning a
// key. Shifted symbols such as '!' and the space give none.
std::optional<BiosKey> AltByteKey(uint8_t byte) {
  if (byte >= 'a' && byte <= 'z') return BiosKey{0, kLetterScan[byte - 'a']};
  if (byte >= 'A' && byte <= 'Z') return BiosKey{0, kLetterScan[byte - 'A']};
  if (byte >= '1' && byte <= '9') return BiosKey{0, static_cast<uint8_t>(120 + byte - '1')};
  switch (byte) {
    case '0': return BiosKey{0, 129};
    case '-': return BiosKey{0, 130};
    case '=': return BiosKey{0, 131};
    case '[':
    case ']':
    case ';':
    case '\'':
    case '`':
    case '\\':
    case ',':
    case '.':
    case '/':
      return BiosKey{0, kPrintableScan[byte - 32u]};
    case 8:
    case 127: return BiosKey{0, 14};
    case 13: return BiosKey{0, 28};
    case 9: return BiosKey{0, 165};
    default: return std::nullopt;
  }
}

}  // namespace tessalum
