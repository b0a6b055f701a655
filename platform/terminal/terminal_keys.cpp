// Terminfo key strings, read with tigetstr.
#include "platform/terminal/terminal_keys.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <string>

#include "platform/pc/pc_key_codes.h"

namespace tessalum {

namespace {

// One row of the table below: a terminfo capability and the PC key its string stands for. Several
// rows may name the same key: khome, ka1 and kHOM all give Home.
struct Capability {
  const char* name;
  NamedKey key;
  KeyModifiers modifiers;
};

// The members are set by position, Alt second and Ctrl third, so reordering KeyModifiers would
// silently change these.
constexpr KeyModifiers kAlt{false, true, false};
constexpr KeyModifiers kCtrl{false, false, true};

// Standard capabilities, then the extended ones ncurses names for modified keys (3 Alt, 5 Ctrl;
// Shift alone does not change a PC key's code).
const Capability kCapabilities[] = {
    {"kcuu1", NamedKey::kUp, {}},
    {"kcud1", NamedKey::kDown, {}},
    {"kcub1", NamedKey::kLeft, {}},
    {"kcuf1", NamedKey::kRight, {}},
    {"khome", NamedKey::kHome, {}},
    {"kend", NamedKey::kEnd, {}},
    {"kich1", NamedKey::kInsert, {}},
    {"kdch1", NamedKey::kDelete, {}},
    {"kpp", NamedKey::kPageUp, {}},
    {"knp", NamedKey::kPageDown, {}},
    {"ka1", NamedKey::kHome, {}},
    {"ka3", NamedKey::kPageUp, {}},
    {"kc1", NamedKey::kEnd, {}},
    {"kc3", NamedKey::kPageDown, {}},
    {"kf1", NamedKey::kF1, {}},
    {"kf2", NamedKey::kF2, {}},
    {"kf3", NamedKey::kF3, {}},
    {"kf4", NamedKey::kF4, {}},
    {"kf5", NamedKey::kF5, {}},
    {"kf6", NamedKey::kF6, {}},
    {"kf7", NamedKey::kF7, {}},
    {"kf8", NamedKey::kF8, {}},
    {"kf9", NamedKey::kF9, {}},
    {"kf10", NamedKey::kF10, {}},
    {"kf11", NamedKey::kF11, {}},
    {"kf12", NamedKey::kF12, {}},
    {"kLFT", NamedKey::kLeft, {}},
    {"kRIT", NamedKey::kRight, {}},
    {"kHOM", NamedKey::kHome, {}},
    {"kEND", NamedKey::kEnd, {}},
    {"kUP3", NamedKey::kUp, kAlt},
    {"kDN3", NamedKey::kDown, kAlt},
    {"kLFT3", NamedKey::kLeft, kAlt},
    {"kRIT3", NamedKey::kRight, kAlt},
    {"kHOM3", NamedKey::kHome, kAlt},
    {"kEND3", NamedKey::kEnd, kAlt},
    {"kPRV3", NamedKey::kPageUp, kAlt},
    {"kNXT3", NamedKey::kPageDown, kAlt},
    {"kIC3", NamedKey::kInsert, kAlt},
    {"kDC3", NamedKey::kDelete, kAlt},
    {"kUP5", NamedKey::kUp, kCtrl},
    {"kDN5", NamedKey::kDown, kCtrl},
    {"kLFT5", NamedKey::kLeft, kCtrl},
    {"kRIT5", NamedKey::kRight, kCtrl},
    {"kHOM5", NamedKey::kHome, kCtrl},
    {"kEND5", NamedKey::kEnd, kCtrl},
    {"kPRV5", NamedKey::kPageUp, kCtrl},
    {"kNXT5", NamedKey::kPageDown, kCtrl},
    {"kIC5", NamedKey::kInsert, kCtrl},
    {"kDC5", NamedKey::kDelete, kCtrl},
};

// An entry that is already set up is kept, so after LoadTerminalProfile the answers are for the
// terminal type it was given, not necessarily $TERM. Otherwise $TERM is looked up for standard
// output.
bool TerminfoReady() {
  if (cur_term != nullptr) return true;
  int status = 0;
  // Passing a status pointer makes setupterm return an error instead of printing a message and
  // exiting the program; status 1 means the entry was found.
  return setupterm(nullptr, STDOUT_FILENO, &status) == OK && status == 1;
}

// The string of a capability, or empty when the entry lacks it.
std::string StringCapability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr returns null for an absent string and -1 for a name it does not know as a string
  // capability. Neither may reach the std::string constructor.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

}  // namespace

// Sequences come in table order, then back tab and keypad Enter. Rows whose strings are equal are
// all added; nothing here removes duplicates.
std::vector<KeySequence> TerminfoKeySequences() {
  std::vector<KeySequence> sequences;
  if (!TerminfoReady()) return sequences;
  for (const Capability& capability : kCapabilities) {
    std::string bytes = StringCapability(capability.name);
    // An absent capability is skipped, so no empty byte string goes into the list.
    if (!bytes.empty()) sequences.push_back({bytes, NamedKeyCode(capability.key, capability.modifiers)});
  }
  // Back tab has no character, only Tab's scan code 15; Enter below is carriage return, 13, with
  // scan code 28.
  if (std::string backTab = StringCapability("kcbt"); !backTab.empty())
    sequences.push_back({backTab, BiosKey{0, 15}});
  if (std::string enter = StringCapability("kent"); !enter.empty())
    sequences.push_back({enter, BiosKey{13, 28}});
  return sequences;
}

// The order matters: tigetstr needs an entry that has been set up.
bool TerminfoHasMouse() { return TerminfoReady() && !StringCapability("kmous").empty(); }

}  // namespace tessalum
