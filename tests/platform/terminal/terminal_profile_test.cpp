// What the terminal backend reads from terminfo for the terminals of this machine: colour depth,
// mouse, the VGA palette where colours can be changed and put back, pen strings in ANSI form, the
// modes entered and left, and the refusal of entries it cannot draw with.
#include <gtest/gtest.h>

#include "platform/terminal/terminal_profile.h"

namespace tessalum {
namespace {

// Loads profiles by terminal name and compares the strings in them, byte for byte, with the
// sequences expected of each terminal. The results depend on the terminfo entries installed on the
// machine that runs the tests. Load serves the tests that expect success; the refusals call
// LoadTerminalProfile directly, because Load counts a missing profile as a failure. Either way
// terminfo is released after every load, before the next name is tried.
constexpr int kStandardOutput = 1;

TerminalProfile Load(const char* term) {
  std::string error;
  std::optional<TerminalProfile> profile = LoadTerminalProfile(term, kStandardOutput, error);
  // Released before the caller looks at the profile, so its strings must not point into terminfo's
  // own storage.
  ReleaseTerminfo();
  EXPECT_TRUE(profile.has_value()) << term << ": " << error;
  // The failed expectation above does not stop the test, so a refused terminal yields an empty
  // profile instead of an access to an empty optional.
  return profile.value_or(TerminalProfile{});
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(TerminalProfile, ColourTerminalsAndTheirModes) {
  struct TermCase {
    const char* term;
    ColourDepth depth;
    bool mouse;
    bool vgaPalette;
    bool alternateScreen;
  };
  const TermCase cases[] = {
      {"xterm-256color", ColourDepth::kSixteen, true, true, true},
      {"xterm", ColourDepth::kEight, true, false, true},
      {"tmux-256color", ColourDepth::kSixteen, true, false, true},
      {"linux", ColourDepth::kEight, true, true, false},
      {"vt100", ColourDepth::kNone, false, false, false},
  };
  for (const TermCase& c : cases) {
    SCOPED_TRACE(c.term);
    const TerminalProfile profile = Load(c.term);
    EXPECT_EQ(profile.depth, c.depth);
    EXPECT_EQ(profile.mouse, c.mouse);
    EXPECT_EQ(profile.vgaPalette, c.vgaPalette);
    // The mouse modes are matched as one unbroken run and must be left in the reverse order, so a
    // sequence placed between them fails the test.
    EXPECT_EQ(Contains(profile.enter, "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h"), c.mouse);
    EXPECT_EQ(Contains(profile.leave, "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l"), c.mouse);
    EXPECT_EQ(Contains(profile.enter, "\x1b[?1049h"), c.alternateScreen);
    if (c.alternateScreen) {
      EXPECT_TRUE(Contains(profile.leave, "\x1b[?1049l"));
    } else {
      // Without a second screen the program's screen is cleared on the way out.
      EXPECT_TRUE(Contains(profile.leave, profile.strings.clearScreen));
    }
    // In terminfo "$<" opens a delay, such as $<5>, which is meant for tputs; written out as it
    // is, it would show up as text.
    EXPECT_FALSE(Contains(profile.enter + profile.leave + profile.strings.resetPen, "$<")) << "padding left in";
    EXPECT_EQ(profile.strings.moveTo.size(), static_cast<size_t>(kFrameCells));
    // There is one string per cell, row by row. Index kFrameColumns + 2 is row 1, column 2 from
    // zero, and the terminal counts from 1, hence 2;3.
    EXPECT_EQ(profile.strings.moveTo[kFrameColumns + 2], "\x1b[2;3H");
    EXPECT_FALSE(profile.strings.bottomRightScrolls);
    EXPECT_TRUE(profile.strings.ansiPen);
    // Bare parameters, not whole sequences, as with the colours below.
    EXPECT_EQ(profile.strings.bold, "1");
    EXPECT_EQ(profile.strings.blink, "5");
  }
}

TEST(TerminalProfile, PaletteAndColourParameters) {
  const TerminalProfile wide = Load("xterm-256color");
  // Palette entries are in terminal order: 6 is cyan here, while PC colour 6 is brown.
  EXPECT_TRUE(Contains(wide.enter, "\x1b]4;6;rgb:00/AA/AA\x1b\\"));
  EXPECT_TRUE(Contains(wide.enter, "\x1b]4;14;rgb:55/FF/FF\x1b\\"));
  EXPECT_TRUE(Contains(wide.leave, "\x1b]104\x07"));
  EXPECT_EQ(wide.strings.foreground.at(3), "33");
  // The bright entries continue from 90: 11 is 90 + 3, where entry 3 is 30 + 3.
  EXPECT_EQ(wide.strings.foreground.at(11), "93");
  EXPECT_EQ(wide.strings.background.at(4), "44");
  EXPECT_EQ(wide.strings.cursorUnderline, "\x1b[?12l\x1b[?25h\x1b[3 q");
  EXPECT_EQ(wide.strings.cursorBlock, "\x1b[?12l\x1b[?25h\x1b[1 q");
  EXPECT_EQ(wide.strings.cursorHidden, "\x1b[?25l");

  const TerminalProfile console = Load("linux");
  // The console's own form is one hex digit for the entry and six for the colour: entry 3 becomes
  // aa5500, brown.
  EXPECT_TRUE(Contains(console.enter, "\x1b]P3aa5500")) << "eight entries set on the console";
  EXPECT_FALSE(Contains(console.enter, "\x1b]P8"));
  EXPECT_TRUE(Contains(console.leave, "\x1b]R"));
  // Eight colours leave no entry for the bright ones, so looking up 8 with at would throw.
  EXPECT_FALSE(console.strings.foreground.count(8));

  const TerminalProfile mono = Load("vt100");
  EXPECT_TRUE(mono.strings.foreground.empty());
  EXPECT_EQ(mono.strings.underline, "4");
  EXPECT_EQ(mono.strings.reverse, "7");
}

TEST(TerminalProfile, EntriesItCannotUse) {
  const std::pair<const char*, const char*> cases[] = {
      {"dumb", "cannot place the cursor"},
      {"no-such-terminal-type", "no terminfo entry"},
      {"", "TERM is not set"},
  };
  for (const auto& [term, reason] : cases) {
    // Fresh for each name, so a reason left from the one before cannot satisfy the search.
    std::string error;
    EXPECT_FALSE(LoadTerminalProfile(term, kStandardOutput, error).has_value()) << term;
    EXPECT_NE(error.find(reason), std::string::npos) << term << ": " << error;
    // Also called after a refusal, so it has to cope when no entry was found.
    ReleaseTerminfo();
  }
}

}  // namespace
}  // namespace tessalum
