// Keys through the real terminal backend: the bytes of xterm, rxvt, the Linux console and
// tmux/screen arrive as the BIOS (character, scan code) pairs, a lone Esc arrives after its short
// wait, and a burst longer than the type-ahead buffer loses no key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/support/input_echo.h"

namespace tessalum::e2e {
namespace {

// Each table row is a key press: the bytes a terminal would send and the line the echo program
// should log for them, "K character,scan code". ExpectKeys starts one echo session for a terminal
// name and plays the rows through it in order, so the tests for the terminal families differ only
// in their tables. The last two tests drive the session themselves, because they check timing,
// several keys in one send and a long burst.
struct KeyCase {
  const char* name;
  const char* bytes;
  const char* logged;
};

// The rows share one session, so bytes left undecoded by one row can spoil the next. A failed
// start returns from this function only, not from the test that called it.
void ExpectKeys(const std::string& term, const std::vector<KeyCase>& cases) {
  PtyOptions options;
  options.term = term;
  InputEcho echo(options);
  ASSERT_TRUE(echo.started) << term;
  for (const KeyCase& c : cases) {
    const std::vector<std::string> lines = echo.Send(c.bytes, 1);
    // Whole vectors are compared, so a missing or an extra line fails as well as a wrong one.
    EXPECT_EQ(lines, std::vector<std::string>{c.logged}) << term << ": " << c.name;
  }
}

TEST(InputKeys, XtermKeys) {
  // Keys without a character log 0 and are told apart by scan code, while Ctrl+A keeps the 30 of
  // the letter a but logs character 1. The two bytes of the accented e must give one key. The
  // Alt+C literal is split because c is a hex digit and would otherwise join the \x1B escape; x
  // and r are not.
  ExpectKeys("xterm-256color", {
                                   {"letter", "a", "K 97,30"},
                                   {"capital", "Q", "K 81,16"},
                                   {"Enter", "\r", "K 13,28"},
                                   {"Backspace", "\x7F", "K 8,14"},
                                   {"Tab", "\t", "K 9,15"},
                                   {"Ctrl+A", "\x01", "K 1,30"},
                                   {"Up", "\x1B[A", "K 0,72"},
                                   {"Up, application mode", "\x1BOA", "K 0,72"},
                                   {"Down", "\x1B[B", "K 0,80"},
                                   {"Left", "\x1B[D", "K 0,75"},
                                   {"Right", "\x1B[C", "K 0,77"},
                                   {"Home", "\x1B[H", "K 0,71"},
                                   {"End", "\x1B[F", "K 0,79"},
                                   {"PgUp", "\x1B[5~", "K 0,73"},
                                   {"PgDn", "\x1B[6~", "K 0,81"},
                                   {"Ins", "\x1B[2~", "K 0,82"},
                                   {"Del", "\x1B[3~", "K 0,83"},
                                   {"F1", "\x1BOP", "K 0,59"},
                                   {"F3", "\x1BOR", "K 0,61"},
                                   {"F10", "\x1B[21~", "K 0,68"},
                                   {"F12", "\x1B[24~", "K 0,134"},
                                   {"Alt+X", "\x1Bx", "K 0,45"},
                                   {"Alt+C",
                                    "\x1B"
                                    "c",
                                    "K 0,46"},
                                   {"Alt+R", "\x1Br", "K 0,19"},
                                   {"Ctrl+Left", "\x1B[1;5D", "K 0,115"},
                                   {"e acute in UTF-8", "\xC3\xA9", "K 130,0"},
                               });
}

TEST(InputKeys, RxvtKeys) {
  ExpectKeys("rxvt-unicode", {
                                 {"Home", "\x1B[7~", "K 0,71"},
                                 {"End", "\x1B[8~", "K 0,79"},
                                 {"F1", "\x1B[11~", "K 0,59"},
                                 {"F3", "\x1B[13~", "K 0,61"},
                                 {"Ctrl+Left", "\x1BOd", "K 0,115"},
                                 {"Up", "\x1B[A", "K 0,72"},
                             });
}

TEST(InputKeys, LinuxConsoleKeys) {
  // F1 here is Up's "\x1B[A" with a second bracket, so the decoder must not take that bracket for
  // the end of the sequence.
  ExpectKeys("linux", {
                          {"F1", "\x1B[[A", "K 0,59"},
                          {"F3", "\x1B[[C", "K 0,61"},
                          {"Home", "\x1B[1~", "K 0,71"},
                          {"End", "\x1B[4~", "K 0,79"},
                          {"Del", "\x1B[3~", "K 0,83"},
                      });
}

TEST(InputKeys, TmuxAndScreenKeys) {
  for (const char* term : {"tmux-256color", "screen"}) {
    ExpectKeys(term, {
                         {"Home", "\x1B[1~", "K 0,71"},
                         {"End", "\x1B[4~", "K 0,79"},
                         {"F1", "\x1BOP", "K 0,59"},
                         {"Up", "\x1BOA", "K 0,72"},
                         {"Ctrl+Left", "\x1B[1;5D", "K 0,115"},
                     });
  }
}

TEST(InputKeys, LoneEscArrivesAfterItsWait) {
  InputEcho echo;
  ASSERT_TRUE(echo.started);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(echo.Send("\x1B", 1), std::vector<std::string>{"K 27,1"});
  // The clock started before the send, so the limit covers the whole round trip and not just the
  // wait for a possible sequence.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
  // Esc followed by a sequence in the same read: both keys.
  EXPECT_EQ(echo.Send("\x1B\x1B[B", 2), (std::vector<std::string>{"K 27,1", "K 0,80"}));
}

TEST(InputKeys, BurstLongerThanTheTypeAheadBufferLosesNothing) {
  InputEcho echo;
  ASSERT_TRUE(echo.started);
  const std::string burst = "abcdefghijklmnopqrstuvw";  // 23 keys in one read
  const std::vector<std::string> lines = echo.Send(burst, static_cast<int>(burst.size()));
  // This has to stop the test, since the loop below indexes lines up to the length of the burst.
  ASSERT_EQ(lines.size(), burst.size());
  // Only the start of each line is compared, leaving the scan code unchecked: for i = 0 the letter
  // a needs "K 97,". The comma keeps a longer number from matching.
  for (std::size_t i = 0; i < burst.size(); ++i)
    EXPECT_EQ(lines[i].rfind("K " + std::to_string(int(burst[i])) + ",", 0), 0u) << i << ": " << lines[i];
  EXPECT_EQ(echo.Send("z", 1), std::vector<std::string>{"K 122,44"});
}

}  // namespace
}  // namespace tessalum::e2e
