// The terminal input decoder: key sequences of the common terminals, the wait for a lone Esc and
// for split sequences, text in UTF-8, dropped garbage, and mouse reports in their three forms.
#include "platform/terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessalum {
namespace {

constexpr uint64_t kMs = 1'000'000;

std::vector<BiosKey> Keys(const std::vector<InputEvent>& events) {
  std::vector<BiosKey> keys;
  for (const InputEvent& e : events) {
    if (e.kind == InputEvent::kKey) keys.push_back(e.key);
  }
  return keys;
}

std::string Show(const std::vector<BiosKey>& keys) {
  std::string text;
  for (BiosKey k : keys) text += "(" + std::to_string(k.character) + "," + std::to_string(k.scan) + ")";
  return text;
}

BiosKey Ext(uint8_t scan) { return {0, scan}; }

struct KeyCase {
  const char* bytes;
  std::vector<BiosKey> keys;
};

const std::vector<KeyCase> kKeyCases = {
    {"a", {{'a', 30}}},
    {"A", {{'A', 30}}},
    {"7", {{'7', 8}}},
    {" ", {{' ', 57}}},
    {"~", {{'~', 41}}},
    {"\r", {{13, 28}}},
    {"\n", {{10, 36}}},  // Ctrl+J: the terminal is read without turning CR into LF
    {"\x7F", {{8, 14}}},
    {"\b", {{8, 14}}},
    {"\t", {{9, 15}}},
    {"\x01", {{1, 30}}},
    {"\x1A", {{26, 44}}},
    // function keys: xterm, rxvt and old xterm, Linux console
    {"\x1BOP", {Ext(59)}},
    {"\x1B[11~", {Ext(59)}},
    {"\x1B[[A", {Ext(59)}},
    {"\x1BOR", {Ext(61)}},
    {"\x1B[13~", {Ext(61)}},
    {"\x1B[[C", {Ext(61)}},
    {"\x1B[21~", {Ext(68)}},
    {"\x1B[24~", {Ext(134)}},
    // editing keys in their variants
    {"\x1B[H", {Ext(71)}},
    {"\x1BOH", {Ext(71)}},
    {"\x1B[1~", {Ext(71)}},
    {"\x1B[7~", {Ext(71)}},
    {"\x1B[F", {Ext(79)}},
    {"\x1BOF", {Ext(79)}},
    {"\x1B[4~", {Ext(79)}},
    {"\x1B[8~", {Ext(79)}},
    {"\x1B[A", {Ext(72)}},
    {"\x1BOA", {Ext(72)}},
    {"\x1B[B", {Ext(80)}},
    {"\x1B[C", {Ext(77)}},
    {"\x1B[D", {Ext(75)}},
    {"\x1BOD", {Ext(75)}},
    {"\x1B[5~", {Ext(73)}},
    {"\x1B[6~", {Ext(81)}},
    {"\x1B[2~", {Ext(82)}},
    {"\x1B[3~", {Ext(83)}},
    // Alt with letters and digits
    {"\x1Bx", {Ext(45)}},
    {"\x1BX", {Ext(45)}},
    {"\x1B"
     "c",
     {Ext(46)}},
    {"\x1Br", {Ext(19)}},
    {"\x1B"
     "1",
     {Ext(120)}},
    // Ctrl+Left: xterm, old xterm, SS3 with a modifier, rxvt
    {"\x1B[1;5D", {Ext(115)}},
    {"\x1B[5D", {Ext(115)}},
    {"\x1BO5D", {Ext(115)}},
    {"\x1BOd", {Ext(115)}},
    // other modifier forms
    {"\x1B[1;5C", {Ext(116)}},
    {"\x1B[1;3A", {Ext(152)}},
    {"\x1B[1;5H", {Ext(119)}},
    {"\x1B[7^", {Ext(119)}},
    {"\x1B[6;5~", {Ext(118)}},
    {"\x1B[1;2R", {Ext(86)}},
    {"\x1B[25~", {Ext(86)}},
    {"\x1B[1;5P", {Ext(94)}},
    {"\x1B[1;3S", {Ext(107)}},
    {"\x1B[Z", {Ext(15)}},
    {"\x1BOM", {{13, 28}}},
    {"\x1B[120;3u", {Ext(45)}},
    {"\x1B[27;5;97~", {{1, 30}}},
    // several keys in one read, and sequences that name no key dropped whole
    {"ab\x1B[Ac", {{'a', 30}, {'b', 48}, Ext(72), {'c', 46}}},
    {"\x1B[99~q", {{'q', 16}}},
    {"\x1B[?1;2cq", {{'q', 16}}},
    {"\x1B[Iq\x1B[O", {{'q', 16}}},
    // text in UTF-8 becomes code page 437
    {"\xC3\xA9", {{0x82, 0}}},
    {"\xE2\x96\x91", {{0xB0, 0}}},
    {"\xE2\x95\x94\xE2\x95\x90", {{0xC9, 0}, {0xCD, 0}}},
    {"\xE2\x82\xAC", {}},  // the euro sign has no code
};

TEST(InputDecoder, KeySequencesInOneRead) {
  for (const KeyCase& c : kKeyCases) {
    InputDecoder decoder;
    const std::vector<BiosKey> keys = Keys(decoder.Feed(c.bytes, 0));
    EXPECT_EQ(Show(keys), Show(c.keys)) << "bytes: " << testing::PrintToString(std::string(c.bytes));
    EXPECT_FALSE(decoder.Pending()) << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(InputDecoder, KeySequencesOneByteAtATime) {
  // Bytes of one sequence that arrive in separate reads, within the wait, decode the same.
  for (const KeyCase& c : kKeyCases) {
    InputDecoder decoder;
    std::vector<BiosKey> keys;
    const std::string bytes = c.bytes;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      for (BiosKey k : Keys(decoder.Feed(bytes.substr(i, 1), i * kMs))) keys.push_back(k);
    }
    EXPECT_EQ(Show(keys), Show(c.keys)) << "bytes: " << testing::PrintToString(bytes);
  }
}

TEST(InputDecoder, LoneEscIsEscOnceTheWaitIsOver) {
  InputDecoder decoder;
  EXPECT_TRUE(decoder.Feed("\x1B", 100 * kMs).empty());
  EXPECT_TRUE(decoder.Pending());
  EXPECT_LE(decoder.DeadlineNanos(), 150 * kMs);
  EXPECT_TRUE(decoder.Tick(110 * kMs).empty());
  EXPECT_EQ(Show(Keys(decoder.Tick(150 * kMs))), Show({{27, 1}}));
  EXPECT_FALSE(decoder.Pending());
  EXPECT_TRUE(decoder.Tick(300 * kMs).empty());
}

TEST(InputDecoder, EscThenKeyDependsOnTheWait) {
  struct Case {
    uint64_t secondAt;
    std::vector<BiosKey> keys;
  };
  const Case cases[] = {
      {5 * kMs, {Ext(45)}},              // within the wait: Alt+X
      {60 * kMs, {{27, 1}, {'x', 45}}},  // after it, even without a Tick between: Esc, then x
  };
  for (const Case& c : cases) {
    InputDecoder decoder;
    std::vector<BiosKey> keys = Keys(decoder.Feed("\x1B", 0));
    for (BiosKey k : Keys(decoder.Feed("x", c.secondAt))) keys.push_back(k);
    EXPECT_EQ(Show(keys), Show(c.keys)) << c.secondAt;
  }
}

TEST(InputDecoder, EscEscAndEscBeforeASequence) {
  InputDecoder decoder;
  EXPECT_EQ(Show(Keys(decoder.Feed("\x1B\x1B[A", 0))), Show({{27, 1}, Ext(72)}));
  EXPECT_EQ(Show(Keys(decoder.Feed("\x1B\x1B", 0))), Show({{27, 1}}));
  EXPECT_EQ(Show(Keys(decoder.Tick(kMs * 100))), Show({{27, 1}}));
}

TEST(InputDecoder, UnfinishedBytesAfterTheWait) {
  struct Case {
    const char* bytes;
    std::vector<BiosKey> keys;
  };
  const Case cases[] = {
      {"\x1B[", {Ext(26)}},   // Alt+[
      {"\x1BO", {Ext(24)}},   // Alt+O
      {"\x1B[1;", {}},        // a cut sequence is dropped, not typed
      {"\x1B[<0;5", {}},      // so is a cut mouse report
      {"\xC4", {{0x8E, 0}}},  // a UTF-8 lead byte left alone is Latin-1: A with diaeresis
      {"\xE9", {{0x82, 0}}},  // Latin-1 e acute
  };
  for (const Case& c : cases) {
    InputDecoder decoder;
    std::vector<BiosKey> keys = Keys(decoder.Feed(c.bytes, 0));
    EXPECT_TRUE(decoder.Pending()) << testing::PrintToString(std::string(c.bytes));
    for (BiosKey k : Keys(decoder.Tick(50 * kMs))) keys.push_back(k);
    EXPECT_EQ(Show(keys), Show(c.keys)) << testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(Show(Keys(decoder.Feed("q", 60 * kMs))), Show({{'q', 16}}));
  }
}

TEST(InputDecoder, TerminfoSequencesComeFirst) {
  InputDecoder decoder({{"\x1B[1~", Ext(82)}, {"\x1B"
                                               "Ow",
                                               Ext(79)},
                        {"\x7F", Ext(83)}});
  EXPECT_EQ(Show(Keys(decoder.Feed("\x1B[1~", 0))), Show({Ext(82)}));
  EXPECT_EQ(Show(Keys(decoder.Feed("\x1BOw", 0))), Show({Ext(79)}));
  EXPECT_EQ(Show(Keys(decoder.Feed("\x7F", 0))), Show({{8, 14}}));  // single bytes stay as they are
  EXPECT_EQ(Show(Keys(decoder.Feed("\x1B[4~", 0))), Show({Ext(79)}));
}

TEST(InputDecoder, TerminfoSequenceOfItsOwnShapeWaitsForItsEnd) {
  InputDecoder decoder({{"\x1Bxy", Ext(99)}});
  EXPECT_TRUE(decoder.Feed("\x1Bx", 0).empty());
  EXPECT_EQ(Show(Keys(decoder.Feed("y", kMs))), Show({Ext(99)}));
  EXPECT_TRUE(decoder.Feed("\x1Bx", 10 * kMs).empty());
  EXPECT_EQ(Show(Keys(decoder.Tick(60 * kMs))), Show({Ext(45)}));  // never completed: Alt+X
}

TEST(InputDecoder, SequenceThatBeginsALongerOneWaitsForIt) {
  // A terminfo entry that begins a longer sequence of the grammar (Insert): the longer one wins whether
  // its bytes arrive whole or in pieces, and the shorter one is taken once the wait is over.
  InputDecoder decoder({{"\x1B[2", Ext(59)}});
  EXPECT_EQ(Show(Keys(decoder.Feed("\x1B[2~", 0))), Show({Ext(82)}));
  EXPECT_TRUE(decoder.Feed("\x1B[2", kMs).empty());
  EXPECT_TRUE(decoder.Pending());
  EXPECT_EQ(Show(Keys(decoder.Feed("~", 2 * kMs))), Show({Ext(82)}));
  EXPECT_TRUE(decoder.Feed("\x1B[2", 10 * kMs).empty());
  EXPECT_EQ(Show(Keys(decoder.Tick(60 * kMs))), Show({Ext(59)}));
  EXPECT_FALSE(decoder.Pending());
}

std::vector<MouseReport> Reports(const std::vector<InputEvent>& events) {
  std::vector<MouseReport> reports;
  for (const InputEvent& e : events) {
    if (e.kind == InputEvent::kMouse) reports.push_back(e.mouse);
  }
  return reports;
}

std::string Show(const std::vector<MouseReport>& reports) {
  std::string text;
  for (MouseReport r : reports)
    text += "(" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.buttons) + ")";
  return text;
}

struct MouseCase {
  const char* name;
  const char* bytes;
  std::vector<MouseReport> reports;
};

TEST(InputDecoder, MouseReports) {
  const MouseCase cases[] = {
      {"SGR press, drag, release", "\x1B[<0;10;5M\x1B[<32;11;5M\x1B[<32;12;6M\x1B[<0;12;6m", {{72, 32, 1}, {80, 32, 1}, {88, 40, 1}, {88, 40, 0}}},
      {"SGR click in one read", "\x1B[<0;1;1M\x1B[<0;1;1m", {{0, 0, 1}, {0, 0, 0}}},
      {"SGR right button", "\x1B[<2;80;25M\x1B[<2;80;25m", {{632, 192, 2}, {632, 192, 0}}},
      {"SGR left and right held", "\x1B[<0;3;3M\x1B[<2;3;3M\x1B[<0;3;3m", {{16, 16, 1}, {16, 16, 3}, {16, 16, 2}}},
      {"SGR motion without buttons", "\x1B[<35;41;13M", {{320, 96, 0}}},
      {"SGR motion with no button clears a lost release", "\x1B[<0;2;2M\x1B[<35;3;2M", {{8, 8, 1}, {16, 8, 0}}},
      {"SGR middle button", "\x1B[<1;2;2M", {{8, 8, 4}}},
      {"SGR wheel moves only", "\x1B[<0;2;2M\x1B[<64;4;4M", {{8, 8, 1}, {24, 24, 1}}},
      {"SGR with a key between", "\x1B[<0;2;2Mz\x1B[<0;2;2m", {{8, 8, 1}, {8, 8, 0}}},
      {"X10 press and release", "\x1B[M !!\x1B[M#!!", {{0, 0, 1}, {0, 0, 0}}},
      {"X10 drag", "\x1B[M *)\x1B[M@+)\x1B[M#+)", {{72, 64, 1}, {80, 64, 1}, {80, 64, 0}}},
      {"urxvt press and release", "\x1B[32;5;6M\x1B[35;5;6M", {{32, 40, 1}, {32, 40, 0}}},
  };
  for (const MouseCase& c : cases) {
    InputDecoder decoder;
    const std::vector<InputEvent> events = decoder.Feed(c.bytes, 0);
    EXPECT_EQ(Show(Reports(events)), Show(c.reports)) << c.name;
    EXPECT_FALSE(decoder.Pending()) << c.name;
    // Split at every byte, the same reports come out.
    InputDecoder split;
    std::vector<MouseReport> reports;
    const std::string bytes = c.bytes;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      for (MouseReport r : Reports(split.Feed(bytes.substr(i, 1), i * 100))) reports.push_back(r);
    }
    EXPECT_EQ(Show(reports), Show(c.reports)) << c.name << " (split)";
  }
}

TEST(InputDecoder, MouseReportBetweenKeysKeepsTheirOrder) {
  InputDecoder decoder;
  const std::vector<InputEvent> events = decoder.Feed("a\x1B[<0;2;2Mb", 0);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, InputEvent::kKey);
  EXPECT_EQ(events[1].kind, InputEvent::kMouse);
  EXPECT_EQ(events[2].kind, InputEvent::kKey);
  EXPECT_EQ(events[2].key.character, 'b');
}

}  // namespace
}  // namespace tessalum
