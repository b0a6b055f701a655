// Terminfo strings expanded for the frame encoder and the terminal's modes.
#include "platform/terminal/terminal_profile.h"

#include <cctype>
#include <cstdlib>
#include <set>

#include "platform/terminal/terminal_keys.h"

// Last: term.h defines a macro for every capability name.
#include <curses.h>
#include <term.h>

namespace tessalum {

namespace {

// Any motion of 80 columns or fewer; longer ones are never needed.
constexpr int kLongestMoveRight = kFrameColumns;

// Click (1000) and drag (1002) reporting first, for terminals that stop there, such as the Linux
// console under a mouse daemon; any motion (1003) where the terminal has it; SGR encoding (1006)
// where the terminal has that, else the X10 form, which the decoder reads as well.
const char kMouseOn[] = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";
const char kMouseOff[] = "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";

// The string without its padding ("$<5>", "$<2*/>"): terminals on a pseudo-terminal or a fast line
// need no delays, and padding would only add NUL bytes to every frame.
std::string Expand(const char* capability) {
  std::string text;
  if (capability == nullptr) return text;
  for (const char* c = capability; *c != '\0'; ++c) {
    if (c[0] == '$' && c[1] == '<') {
      const char* end = c + 2;
      while (*end != '\0' && *end != '>' && (std::isdigit(static_cast<unsigned char>(*end)) || *end == '.' || *end == '*' || *end == '/'))
        ++end;
      if (*end == '>') {
        c = end;
        continue;
      }
    }
    text += *c;
  }
  return text;
}

const char* StringCapability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return nullptr;
  return value;
}

std::string Plain(const char* name) { return Expand(StringCapability(name)); }

std::string WithParameters(const char* name, int first, int second = 0) {
  const char* capability = StringCapability(name);
  if (capability == nullptr) return {};
  return Expand(tiparm(capability, first, second));
}

// The parameters of "ESC [ params m", or nothing when the string is not of that form.
std::optional<std::string> AnsiParameters(const std::string& text) {
  if (text.size() < 4 || text.compare(0, 2, "\x1b[") != 0 || text.back() != 'm') return std::nullopt;
  std::string parameters = text.substr(2, text.size() - 3);
  if (parameters.find_first_not_of("0123456789;:") != std::string::npos) return std::nullopt;
  return parameters;
}

// Turns the pen strings into ANSI parameters when every one of them has that form.
void MakeAnsiPen(TerminalStrings& strings) {
  std::vector<std::string*> parts = {&strings.bold, &strings.blink, &strings.underline, &strings.reverse};
  for (auto& entry : strings.foreground) parts.push_back(&entry.second);
  for (auto& entry : strings.background) parts.push_back(&entry.second);
  std::vector<std::string> parameters;
  for (std::string* part : parts) {
    if (part->empty()) {
      parameters.emplace_back();
      continue;
    }
    std::optional<std::string> found = AnsiParameters(*part);
    if (!found) return;
    parameters.push_back(*found);
  }
  for (size_t i = 0; i < parts.size(); ++i) *parts[i] = parameters[i];
  strings.ansiPen = true;
}

ColourDepth DepthOfEntry() {
  if (StringCapability("setaf") == nullptr || StringCapability("setab") == nullptr) return ColourDepth::kNone;
  return DepthForColourCount(tigetnum("colors"));
}

void AddCursorStrings(TerminalStrings& strings, bool& shapes) {
  const std::string visible = Plain("cnorm");
  const std::string veryVisible = Plain("cvvis");
  strings.cursorHidden = Plain("civis");
  shapes = StringCapability("Ss") != nullptr;
  if (shapes) {
    // Blinking underline and blinking block, as the PC's cursor blinks.
    strings.cursorUnderline = visible + WithParameters("Ss", 3);
    strings.cursorBlock = visible + WithParameters("Ss", 1);
  } else {
    strings.cursorUnderline = visible;
    strings.cursorBlock = veryVisible.empty() ? visible : veryVisible;
  }
}

TerminalStrings BuildStrings(ColourDepth depth, bool& cursorShapes) {
  TerminalStrings strings;
  strings.moveTo.reserve(kFrameCells);
  for (int row = 0; row < kFrameRows; ++row)
    for (int column = 0; column < kFrameColumns; ++column)
      strings.moveTo.push_back(WithParameters("cup", row, column));
  strings.moveRight.resize(kLongestMoveRight + 1);
  if (StringCapability("cuf") != nullptr)
    for (int n = 1; n <= kLongestMoveRight; ++n) strings.moveRight[static_cast<size_t>(n)] = WithParameters("cuf", n);
  strings.clearScreen = Plain("clear");
  if (strings.clearScreen.empty()) strings.clearScreen = strings.moveTo[0] + Plain("ed");
  strings.resetPen = Plain("sgr0");
  strings.bold = Plain("bold");
  strings.blink = Plain("blink");
  strings.underline = Plain("smul");
  strings.reverse = Plain("rev");
  if (depth != ColourDepth::kNone) {
    std::set<int> foregrounds, backgrounds;
    for (int attribute = 0; attribute < 256; ++attribute) {
      const CellStyle style = StyleForAttribute(static_cast<uint8_t>(attribute), depth);
      foregrounds.insert(style.foreground);
      backgrounds.insert(style.background);
    }
    for (int colour : foregrounds) strings.foreground[colour] = WithParameters("setaf", colour);
    for (int colour : backgrounds) strings.background[colour] = WithParameters("setab", colour);
  }
  MakeAnsiPen(strings);
  AddCursorStrings(strings, cursorShapes);
  strings.bottomRightScrolls = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
  if (strings.bottomRightScrolls) {
    strings.autoMarginsOff = Plain("rmam");
    strings.autoMarginsOn = Plain("smam");
    if (strings.autoMarginsOn.empty()) strings.autoMarginsOff.clear();
  }
  return strings;
}

// Sets the terminal's basic colours to the VGA palette, when it can change colours and put them back.
std::string VgaPaletteString(ColourDepth depth) {
  const char* initialise = StringCapability("initc");
  if (tigetflag("ccc") <= 0 || initialise == nullptr || StringCapability("oc") == nullptr) return {};
  if (depth != ColourDepth::kEight && depth != ColourDepth::kSixteen) return {};
  const int count = depth == ColourDepth::kSixteen ? 16 : 8;
  // Components on the 0-1000 scale, rounded up so that the terminal's conversion back gives the
  // 0-255 value exactly.
  auto scaled = [](uint8_t component) { return (component * 1000 + 254) / 255; };
  std::string text;
  for (int index = 0; index < count; ++index) {
    const Rgb colour = BasicColour(index);
    text += Expand(tiparm(initialise, index, scaled(colour.red), scaled(colour.green), scaled(colour.blue)));
  }
  return text;
}

}  // namespace

std::optional<TerminalProfile> LoadTerminalProfile(const char* term, int fd, std::string& error) {
  const char* name = term != nullptr ? term : std::getenv("TERM");
  if (name == nullptr || *name == '\0') {
    error = "TERM is not set";
    return std::nullopt;
  }
  int status = 0;
  if (setupterm(const_cast<char*>(name), fd, &status) != OK || status != 1) {
    error = std::string("no terminfo entry for the terminal type \"") + name + "\"";
    return std::nullopt;
  }
  if (StringCapability("cup") == nullptr) {
    error = std::string("the terminal type \"") + name + "\" cannot place the cursor";
    return std::nullopt;
  }
  TerminalProfile profile;
  profile.name = name;
  profile.depth = DepthOfEntry();
  profile.mouse = TerminfoHasMouse();
  bool cursorShapes = false;
  profile.strings = BuildStrings(profile.depth, cursorShapes);
  const std::string mainScreen = Plain("rmcup");
  const std::string palette = VgaPaletteString(profile.depth);
  profile.vgaPalette = !palette.empty();
  profile.enter = Plain("smcup") + Plain("smkx") + (profile.mouse ? kMouseOn : "") + palette;
  profile.leave = (profile.mouse ? kMouseOff : "") + (profile.vgaPalette ? Plain("oc") : "") + profile.strings.resetPen +
                  (cursorShapes ? Plain("Se") : "") + Plain("cnorm") + Plain("rmkx") +
                  // Without an alternate screen the program's screen would stay: clear it instead.
                  (mainScreen.empty() ? profile.strings.clearScreen : mainScreen);
  profile.bellBytes = Plain("bel");
  if (profile.bellBytes.empty()) profile.bellBytes = "\a";
  return profile;
}

void ReleaseTerminfo() {
  if (cur_term != nullptr) del_curterm(cur_term);
}

}  // namespace tessalum
