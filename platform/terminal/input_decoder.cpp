// Decoding of terminal bytes into BIOS keys and mouse reports.
#include "platform/terminal/input_decoder.h"

#include <optional>

#include "platform/pc/pc_key_codes.h"
#include "platform/text/code_page_437.h"
#include "platform/text/utf8.h"

namespace tessalum {

namespace {

constexpr char kEsc = '\x1B';

// The key of a CSI or SS3 sequence ending in a letter (the cursor keys, Home, End and F1-F4).
std::optional<NamedKey> LetterFinalKey(char final) {
  switch (final) {
    case 'A': return NamedKey::kUp;
    case 'B': return NamedKey::kDown;
    case 'C': return NamedKey::kRight;
    case 'D': return NamedKey::kLeft;
    case 'H': return NamedKey::kHome;
    case 'F': return NamedKey::kEnd;
    case 'P': return NamedKey::kF1;
    case 'Q': return NamedKey::kF2;
    case 'R': return NamedKey::kF3;
    case 'S': return NamedKey::kF4;
    default: return std::nullopt;
  }
}

// rxvt's modified cursor keys end in a lower-case letter: ESC [ a-d with Shift, ESC O a-d with Ctrl.
std::optional<NamedKey> LowerFinalKey(char final) {
  if (final < 'a' || final > 'd') return std::nullopt;
  return LetterFinalKey(static_cast<char>(final - 'a' + 'A'));
}

// The key of ESC [ n ~ (also ^ $ @ in rxvt); rxvt's F13-F20 are Shift with F3-F10.
std::optional<NamedKey> TildeKey(int n, KeyModifiers& modifiers) {
  switch (n) {
    case 1:
    case 7: return NamedKey::kHome;
    case 2: return NamedKey::kInsert;
    case 3: return NamedKey::kDelete;
    case 4:
    case 8: return NamedKey::kEnd;
    case 5: return NamedKey::kPageUp;
    case 6: return NamedKey::kPageDown;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return static_cast<NamedKey>(static_cast<int>(NamedKey::kF1) + n - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return static_cast<NamedKey>(static_cast<int>(NamedKey::kF6) + n - 17);
    case 23: return NamedKey::kF11;
    case 24: return NamedKey::kF12;
    default: break;
  }
  static constexpr int kShiftedFunctions[] = {25, 26, 28, 29, 31, 32, 33, 34};
  for (int i = 0; i < 8; ++i) {
    if (kShiftedFunctions[i] == n) {
      modifiers.shift = true;
      return static_cast<NamedKey>(static_cast<int>(NamedKey::kF3) + i);
    }
  }
  return std::nullopt;
}

// A character key reported with its modifiers (CSI u and xterm's modifyOtherKeys).
std::optional<BiosKey> ModifiedCharacterKey(int code, KeyModifiers m) {
  if (code < 0 || code > 126) {
    if (code < 0x80) return std::nullopt;
    std::optional<uint8_t> cp437 = UnicodeToCp437(static_cast<char32_t>(code));
    if (!cp437 || *cp437 < 32) return std::nullopt;
    return BiosKey{*cp437, 0};
  }
  const auto byte = static_cast<uint8_t>(code);
  if (m.alt) return AltByteKey(byte);
  if (m.ctrl && ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z')))
    return ByteKey(static_cast<uint8_t>((byte & 0x1F)));
  return ByteKey(byte);
}

// Parameters of a CSI body: numbers separated by ';' (sub-parameters after ':' are skipped); an
// empty parameter is -1.
std::vector<int> Parameters(std::string_view body) {
  std::vector<int> params;
  int value = -1;
  bool skipping = false;
  for (char c : body) {
    if (c == ';') {
      params.push_back(value);
      value = -1;
      skipping = false;
    } else if (c == ':') {
      skipping = true;
    } else if (c >= '0' && c <= '9' && !skipping) {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      if (value > 100000) value = 100000;
    }
  }
  params.push_back(value);
  return params;
}

int Parameter(const std::vector<int>& params, std::size_t index, int fallback) {
  return index < params.size() && params[index] >= 0 ? params[index] : fallback;
}

// The key of ESC [ n ~ and of rxvt's forms ending in ^ (Ctrl), $ (Shift) and @ (both), modifier
// parameter included; also xterm's modifyOtherKeys, ESC [ 27 ; modifier ; code ~.
std::optional<BiosKey> TildeFinalKey(char final, const std::vector<int>& params) {
  const int n = Parameter(params, 0, 0);
  if (n == 27 && params.size() >= 3)
    return ModifiedCharacterKey(Parameter(params, 2, -1), KeyModifiers::FromParameter(Parameter(params, 1, 1)));
  KeyModifiers modifiers = KeyModifiers::FromParameter(Parameter(params, 1, 1));
  if (final == '^') modifiers.ctrl = true;
  if (final == '$') modifiers.shift = true;
  if (final == '@') modifiers.ctrl = modifiers.shift = true;
  const std::optional<NamedKey> key = TildeKey(n, modifiers);
  if (!key) return std::nullopt;
  return NamedKeyCode(*key, modifiers);
}

InputEvent KeyEvent(BiosKey key) {
  InputEvent event{InputEvent::kKey};
  event.key = key;
  return event;
}

}  // namespace

InputDecoder::InputDecoder(std::vector<KeySequence> fromTerminfo) {
  for (KeySequence& sequence : fromTerminfo) {
    if (sequence.bytes.size() < 2 || sequence.bytes[0] != kEsc) continue;
    sequences_.emplace(std::move(sequence.bytes), sequence.key);  // the first one of equal bytes wins
  }
  for (const auto& entry : sequences_) longestSequence_ = std::max(longestSequence_, entry.first.size());
}

std::vector<InputEvent> InputDecoder::Feed(std::string_view bytes, uint64_t nowNanos) {
  std::vector<InputEvent> events;
  if (!buffer_.empty() && nowNanos >= DeadlineNanos()) Drain(true, events);
  const std::size_t earlier = buffer_.size();
  buffer_.append(bytes);
  const std::size_t before = buffer_.size();
  Drain(false, events);
  // The bytes still waiting began either with what waited before or with what just arrived.
  if (!buffer_.empty() && before - buffer_.size() >= earlier) pendingSince_ = nowNanos;
  return events;
}

std::vector<InputEvent> InputDecoder::Tick(uint64_t nowNanos) {
  std::vector<InputEvent> events;
  if (!buffer_.empty() && nowNanos >= DeadlineNanos()) Drain(true, events);
  return events;
}

void InputDecoder::Drain(bool timedOut, std::vector<InputEvent>& events) {
  std::size_t position = 0;
  while (position < buffer_.size()) {
    const std::size_t used =
        DecodeOne(std::string_view(buffer_).substr(position), timedOut, events);
    if (used == 0) break;
    position += used;
  }
  buffer_.erase(0, position);
}

std::size_t InputDecoder::DecodeOne(std::string_view s, bool timedOut,
                                    std::vector<InputEvent>& events) {
  if (s[0] == kEsc) return DecodeEscape(s, timedOut, events);
  return DecodeText(s, timedOut, events);
}

std::size_t InputDecoder::MatchTable(std::string_view s, BiosKey& key, bool& wait) const {
  // The entries longer than s that start with it sort right after s.
  const auto longer = sequences_.upper_bound(s);
  wait = longer != sequences_.end() && longer->first.starts_with(s);
  for (std::size_t length = std::min(s.size(), longestSequence_); length >= 2; --length) {
    const auto found = sequences_.find(s.substr(0, length));
    if (found != sequences_.end()) {
      key = found->second;
      return length;
    }
  }
  return 0;
}

std::size_t InputDecoder::DecodeEscape(std::string_view s, bool timedOut,
                                       std::vector<InputEvent>& events) {
  if (s.size() == 1) {
    if (!timedOut) return 0;
    events.push_back(KeyEvent(ByteKey(27)));
    return 1;
  }
  if (s.starts_with("\x1B[<")) return DecodeSgrMouse(s, timedOut, events);
  BiosKey key{};
  bool wait = false;
  const std::size_t length = MatchTable(s, key, wait);
  // The start of a longer sequence the table names waits for it, even when a shorter one matches,
  // so that a sequence reads the same whether it arrives whole or in pieces.
  if (wait && !timedOut) return 0;
  if (length != 0) return TakeEntry(s, length, key, timedOut, events);
  if (s.starts_with("\x1B[M")) return DecodeX10Mouse(s, timedOut, events);
  if (s[1] == '[') return DecodeCsi(s, timedOut, events);
  if (s[1] == 'O') return DecodeSs3(s, timedOut, events);
  if (std::optional<BiosKey> alt = AltByteKey(static_cast<uint8_t>(s[1]))) {
    events.push_back(KeyEvent(*alt));
    return 2;
  }
  // Esc followed by Esc or by anything that is not an Alt key: the Esc stands alone.
  events.push_back(KeyEvent(ByteKey(27)));
  return 1;
}

std::size_t InputDecoder::TakeEntry(std::string_view s, std::size_t length, BiosKey key, bool timedOut,
                                    std::vector<InputEvent>& events) {
  if (s[1] == '[' || s[1] == 'O') {
    std::vector<InputEvent> read;
    const uint16_t buttons = buttons_;
    const std::size_t used = s[1] == '[' ? DecodeCsi(s, timedOut, read) : DecodeSs3(s, timedOut, read);
    if (used == 0) return 0;  // the grammar's sequence is unfinished: wait for the rest
    if (used > length && !read.empty()) {
      events.insert(events.end(), read.begin(), read.end());
      return used;
    }
    buttons_ = buttons;
  }
  events.push_back(KeyEvent(key));
  return length;
}

std::size_t InputDecoder::DecodeCsi(std::string_view s, bool timedOut,
                                    std::vector<InputEvent>& events) {
  // Linux console function keys: ESC [ [ letter.
  if (s.size() >= 3 && s[2] == '[') {
    if (s.size() < 4) return timedOut ? s.size() : 0;
    if (s[3] >= 'A' && s[3] <= 'E')
      events.push_back(KeyEvent(NamedKeyCode(
          static_cast<NamedKey>(static_cast<int>(NamedKey::kF1) + (s[3] - 'A')))));
    return 4;
  }
  std::size_t end = 2;
  while (end < s.size()) {
    const auto c = static_cast<unsigned char>(s[end]);
    if (c == '$' || (c >= 0x40 && c <= 0x7E)) break;  // rxvt ends Shift forms with '$'
    if (c < 0x20 || c > 0x3F) return end;             // not a sequence byte: drop what came before
    ++end;
  }
  if (end == s.size()) {
    if (!timedOut) return 0;
    if (s.size() == 2) {  // Alt with '['
      events.push_back(KeyEvent(*AltByteKey('[')));
      return 2;
    }
    return s.size();
  }
  const std::string_view body = s.substr(2, end - 2);
  const char final = s[end];
  const std::size_t used = end + 1;
  if (!body.empty() && (body[0] == '?' || body[0] == '>' || body[0] == '=' || body[0] == '<'))
    return used;  // answers to queries, not keys
  CsiEvents(body, final, events);
  return used;  // a sequence that names no key is dropped whole
}

void InputDecoder::CsiEvents(std::string_view body, char final, std::vector<InputEvent>& events) {
  const std::vector<int> params = Parameters(body);
  if (std::optional<NamedKey> key = LetterFinalKey(final)) {
    int modifier = Parameter(params, 1, 1);
    if (params.size() == 1 && params[0] >= 2) modifier = params[0];
    events.push_back(KeyEvent(NamedKeyCode(*key, KeyModifiers::FromParameter(modifier))));
  } else if (std::optional<NamedKey> shifted = LowerFinalKey(final); shifted && body.empty()) {
    events.push_back(KeyEvent(NamedKeyCode(*shifted, {true, false, false})));
  } else if (final == '~' || final == '^' || final == '$' || final == '@') {
    if (std::optional<BiosKey> key = TildeFinalKey(final, params)) events.push_back(KeyEvent(*key));
  } else if (final == 'Z') {
    events.push_back(KeyEvent({0, 15}));  // Shift+Tab
  } else if (final == 'u') {
    std::optional<BiosKey> key = ModifiedCharacterKey(
        Parameter(params, 0, -1), KeyModifiers::FromParameter(Parameter(params, 1, 1)));
    if (key) events.push_back(KeyEvent(*key));
  } else if (final == 'M' && params.size() == 3) {  // urxvt mouse: ESC [ b ; x ; y M
    const int b = Parameter(params, 0, 32) - 32;
    MouseEvent(b & 3, (b & 3) == 3 && (b & 32) == 0, Parameter(params, 1, 1), Parameter(params, 2, 1),
               events);
  }
}

std::size_t InputDecoder::DecodeSs3(std::string_view s, bool timedOut,
                                    std::vector<InputEvent>& events) {
  std::size_t end = 2;
  while (end < s.size() && ((s[end] >= '0' && s[end] <= '9') || s[end] == ';')) ++end;
  if (end == s.size()) {
    if (!timedOut) return 0;
    if (s.size() == 2) {  // Alt with 'O'
      events.push_back(KeyEvent(*AltByteKey('O')));
      return 2;
    }
    return s.size();
  }
  const char final = s[end];
  if (final < 0x40 || final > 0x7E) {
    if (end > 2) return end;
    events.push_back(KeyEvent(*AltByteKey('O')));  // Alt with 'O', then whatever follows
    return 2;
  }
  const std::vector<int> params = Parameters(s.substr(2, end - 2));
  const KeyModifiers modifiers = KeyModifiers::FromParameter(params.back());
  if (std::optional<NamedKey> key = LetterFinalKey(final)) {
    events.push_back(KeyEvent(NamedKeyCode(*key, modifiers)));
  } else if (std::optional<NamedKey> controlled = LowerFinalKey(final); controlled && end == 2) {
    events.push_back(KeyEvent(NamedKeyCode(*controlled, {false, false, true})));
  } else if (final == 'M') {
    events.push_back(KeyEvent(ByteKey(13)));  // keypad Enter
  } else if (final >= 'j' && final <= 'y') {  // keypad characters in application mode
    static constexpr char kKeypad[] = "*+,-./0123456789";
    events.push_back(KeyEvent(ByteKey(static_cast<uint8_t>(kKeypad[final - 'j']))));
  } else if (final == 'X') {
    events.push_back(KeyEvent(ByteKey('=')));
  }
  return end + 1;
}

std::size_t InputDecoder::DecodeSgrMouse(std::string_view s, bool timedOut,
                                         std::vector<InputEvent>& events) {
  std::size_t end = 3;
  while (end < s.size() && ((s[end] >= '0' && s[end] <= '9') || s[end] == ';')) ++end;
  if (end == s.size()) return timedOut ? s.size() : 0;
  if (s[end] != 'M' && s[end] != 'm') return end;  // malformed: drop it
  const std::vector<int> params = Parameters(s.substr(3, end - 3));
  if (params.size() == 3) {
    const int b = Parameter(params, 0, 0);
    if ((b & (64 | 128)) == 0) {
      MouseEvent(b & 3, s[end] == 'm', Parameter(params, 1, 1), Parameter(params, 2, 1), events);
    } else {  // the wheel and extra buttons only say where the pointer is
      MouseEvent(-1, false, Parameter(params, 1, 1), Parameter(params, 2, 1), events);
    }
  }
  return end + 1;
}

std::size_t InputDecoder::DecodeX10Mouse(std::string_view s, bool timedOut,
                                         std::vector<InputEvent>& events) {
  if (s.size() < 6) return timedOut ? s.size() : 0;
  const int b = static_cast<unsigned char>(s[3]) - 32;
  const int column = static_cast<unsigned char>(s[4]) - 32;
  const int row = static_cast<unsigned char>(s[5]) - 32;
  if ((b & (64 | 128)) != 0) {
    MouseEvent(-1, false, column, row, events);
  } else {
    MouseEvent(b & 3, false, column, row, events);
  }
  return 6;
}

void InputDecoder::MouseEvent(int code, bool release, int column, int row,
                              std::vector<InputEvent>& events) {
  static constexpr uint16_t kBit[] = {1, 4, 2};  // left, middle, right
  if (code == 3) {
    // No button held (motion), or the X10 form's release of whichever button: all are up, which
    // also recovers from a release the terminal never reported.
    buttons_ = 0;
  } else if (code >= 0) {
    const uint16_t bit = kBit[code];
    if (release) {
      buttons_ = static_cast<uint16_t>(buttons_ & ~bit);
    } else {
      buttons_ = static_cast<uint16_t>(buttons_ | bit);  // a press, or motion with it held
    }
  }
  const auto unit = [](int cell) {
    const int clamped = cell < 1 ? 1 : (cell > 4096 ? 4096 : cell);
    return static_cast<int16_t>((clamped - 1) * 8);
  };
  InputEvent event{InputEvent::kMouse};
  event.mouse = {unit(column), unit(row), buttons_};
  events.push_back(event);
}

std::size_t InputDecoder::DecodeText(std::string_view s, bool timedOut,
                                     std::vector<InputEvent>& events) {
  const auto lead = static_cast<unsigned char>(s[0]);
  if (lead < 0x80) {
    events.push_back(KeyEvent(ByteKey(lead)));
    return 1;
  }
  // UTF-8; a byte that does not start a well-formed sequence is taken as Latin-1.
  char32_t code = 0;
  int length = DecodeUtf8Sequence(s, code);
  if (length == kUtf8CutShort && !timedOut) return 0;  // the rest may still come
  if (length <= 0) {
    length = 1;
    code = lead;
  }
  std::optional<uint8_t> cp437 = UnicodeToCp437(code);
  if (cp437 && *cp437 >= 32) events.push_back(KeyEvent({*cp437, 0}));
  return static_cast<std::size_t>(length);
}

}  // namespace tessalum
