// The line editor: every key on a fresh field (exit codes, text and length handed back, where the
// cursor ends, the exit attribute), the cursor shapes of insert and overwrite mode, and the resume
// modes a caller uses when it calls again with the previous exit code.
#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "platform/headless/headless_host.h"
#include "tests/support/rig.h"

namespace tessalum {
namespace {

// Queues scripted keys, calls EditLine and compares what it returns and what it leaves on the
// screen. The keys go in first and a call takes them until one ends the edit, so one script may
// serve several calls in turn. Edit and Run suit tests that need only the final state, while
// RecordingRig also captures the field at each wait for a key. The field, cursor position and
// insert mode left by one call shape a resumed one, so resume tests reuse a rig and table tests
// build a new one for each case.
constexpr int16_t kRow = 5;
constexpr int16_t kColumn = 10;
// The field has this attribute during the edit and is repainted in kExitAttribute on exit; the two
// differ so that a missing repaint is noticed.
constexpr uint8_t kEditAttribute = 0x70;
constexpr uint8_t kExitAttribute = 0x30;

constexpr BiosKey kEnter{13, 28};
constexpr BiosKey kEsc{27, 1};
constexpr BiosKey kTab{9, 15};
constexpr BiosKey kBackspace{8, 14};
constexpr BiosKey kCtrlA{1, 30};
constexpr BiosKey kCtrlB{2, 48};
// Keys without a character carry 0 in its place and are told apart by their scan code.
constexpr BiosKey Ext(uint8_t scan) { return {0, scan}; }
constexpr BiosKey kLeft = Ext(scan::kLeft), kRight = Ext(scan::kRight), kUp = Ext(scan::kUp),
                  kHome = Ext(scan::kHome), kEnd = Ext(scan::kEnd), kDel = Ext(scan::kDelete),
                  kIns = Ext(scan::kInsert), kAltC = Ext(scan::kAltC), kAltR = Ext(scan::kAltR);
constexpr BiosKey Ch(char c) { return {static_cast<uint8_t>(c), 0}; }

void Script(HeadlessHost& host, const std::vector<BiosKey>& keys) {
  for (BiosKey k : keys) host.Key(k.character, k.scan);
}

struct Outcome {
  int16_t exitCode;
  std::string text;
  int16_t length;
  int16_t cursorColumn;
};

LineEditRequest Request(EditStart start, int16_t column = kColumn, uint8_t editAttribute = kEditAttribute) {
  return {start, false, false, kExitAttribute, editAttribute, kRow, column};
}

// Calls EditLine once, hands its text back into text and reads back its outputs and the cursor
// column it left.
Outcome Run(test::Rig& rig, std::string& text, const LineEditRequest& request) {
  const std::optional<LineEditResult> edited = EditLine(rig.console, text, request);
  // EXPECT and not ASSERT, because a fatal ASSERT returns without a value and does not compile in
  // a function that returns an Outcome. The check below then keeps an empty result from being
  // dereferenced.
  EXPECT_TRUE(edited.has_value());
  if (!edited) return {};
  text = edited->text;
  return {edited->exitKey, text, edited->length, static_cast<int16_t>(rig.pc.video.GetCursor(0).column + 1)};
}

Outcome Edit(test::Rig& rig, std::string& text, EditStart start, bool numeric = false, bool upper = false) {
  LineEditRequest request = Request(start);
  request.numericOnly = numeric;
  request.upperCase = upper;
  return Run(rig, text, request);
}

struct KeyCase {
  const char* name;
  std::string text;
  std::vector<BiosKey> keys;
  // Character code of the key that ended the edit, or the negative scan code for a key without a
  // character: 13 for Enter, -72 for Up.
  int16_t exitCode;
  std::string expected;
  // Position of the last non-blank, not a count of non-blanks: "QBC D" gives 5 and "UNTITLED "
  // gives 8.
  int16_t length;
  int16_t cursorColumn;
  bool numeric = false;
  bool upper = false;
};

// The field starts at column 10, so nine cells end at column 18. End goes one past the last
// non-blank but stops at the last cell: "UNTITLED " gives 18 and "ABC" gives 12. A character
// stored in the last cell ends the edit with its own code, which is why some scripts have no
// Enter. Backspace or Left on the first column and Right on the last exit instead of moving. In
// the numeric case a, z and the blank are dropped, and the full stop, code 46, fills the sixth
// cell and ends the edit.
const std::vector<KeyCase> kKeyCases = {
    {"End, then Enter", "UNTITLED ", {kEnd, kEnter}, 13, "UNTITLED ", 8, 18},
    {"typing on the last column exits", "UNTITLED ", {kEnd, Ch('X')}, 88, "UNTITLEDX", 9, 18},
    {"Backspace on the first column", "UNTITLED ", {kBackspace}, 8, "UNTITLED ", 8, 10},
    {"Backspace on the third column", "UNTITLED ", {kRight, kRight, kBackspace, kEnter}, 13, "UTITLED  ", 7, 11},
    {"Left on the first column", "UNTITLED ", {kLeft}, -75, "UNTITLED ", 8, 10},
    {"Right on the last column", "UNTITLED ", {kEnd, kRight}, -77, "UNTITLED ", 8, 18},
    {"Left and Right inside", "UNTITLED ", {kRight, kRight, kLeft, Ch('x'), kEnter}, 13, "UxTITLED ", 8, 12},
    {"Up with the text as edited", "UNTITLED ", {Ch('a'), Ch('b'), kUp}, -72, "abTITLED ", 8, 12},
    {"F1", "UNTITLED ", {Ext(59)}, -59, "UNTITLED ", 8, 10},
    {"PgDn", "UNTITLED ", {Ext(81)}, -81, "UNTITLED ", 8, 10},
    {"Alt-X", "UNTITLED ", {Ext(45)}, -45, "UNTITLED ", 8, 10},
    {"Ctrl-Left", "UNTITLED ", {Ext(115)}, -115, "UNTITLED ", 8, 10},
    {"Tab", "UNTITLED ", {kTab}, 9, "UNTITLED ", 8, 10},
    {"Esc", "UNTITLED ", {kRight, kEsc}, 27, "UNTITLED ", 8, 11},
    {"Ctrl-Z", "UNTITLED ", {{26, 44}}, 26, "UNTITLED ", 8, 10},
    {"Del pulls the rest left", "UNTITLED ", {kDel, kEnter}, 13, "NTITLED  ", 7, 10},
    {"Del on the last column blanks it", "ABC", {kEnd, kDel, kEnter}, 13, "AB ", 2, 12},
    {"Home", "UNTITLED ", {kEnd, kHome, Ch('Z'), kEnter}, 13, "ZNTITLED ", 8, 11},
    {"End on a blank field", "   ", {kEnd, Ch('q'), kEnter}, 13, "q  ", 1, 11},
    {"End after the last non-blank", "AB   ", {kEnd, Ch('C'), kEnter}, 13, "ABC  ", 3, 13},
    {"Alt-C blanks the field", "UNTITLED ", {Ch('x'), kAltC, Ch('A'), kEnter}, 13, "A        ", 1, 11},
    {"Alt-R restores the text, the cursor stays", "UNTITLED ", {Ch('X'), Ch('Y'), kAltR, Ch('Z'), kEnter}, 13, "UNZITLED ", 8, 13},
    {"Alt-R after Alt-C", "UNTITLED ", {kAltC, kAltR, kEnter}, 13, "UNTITLED ", 8, 10},
    {"Ins: insert mode", "UNTITLED ", {kIns, Ch('A'), kEnter}, 13, "AUNTITLED", 9, 11},
    {"Ins twice: overwrite again", "UNTITLED ", {kIns, kIns, Ch('A'), kEnter}, 13, "ANTITLED ", 8, 11},
    {"inserting loses the last cell", "ABCDE", {kIns, Ch('x'), kEnter}, 13, "xABCD", 5, 11},
    {"inserting on the last column", "ABCDE", {kIns, kEnd, Ch('x')}, 120, "ABCDx", 5, 14},
    {"numeric only", "      ", {Ch('a'), Ch('7'), Ch('E'), Ch('e'), Ch('z'), Ch('+'), Ch('-'), Ch(' '), Ch('.')}, 46, "7Ee+-.", 6, 15, true},
    {"numeric only off accepts all", "  ", {Ch('a'), kEnter}, 13, "a ", 1, 11, false},
    {"upper case shows and stores capitals", "abc d", {Ch('q'), kEnter}, 13, "QBC D", 5, 11, false, true},
    {"upper case exit code", "ab", {Ch('x'), Ch('y')}, 89, "XY", 2, 11, false, true},
    {"upper case leaves other characters", "ab", {Ch('1'), {0x82, 0}}, 0x82, "1\x82", 2, 11, false, true},
    {"code page characters", "ab", {{0xC9, 0}, kEnter}, 13,
     "\xC9"
     "b",
     2,
     11},
    {"keys typed ahead are taken in order", "....", {Ch('a'), Ch('b'), Ch('c'), Ch('d')}, 'd', "abcd", 4, 13},
};

TEST(EditLine, EveryKeyOnAFreshField) {
  for (const KeyCase& c : kKeyCases) {
    test::Rig rig;
    Script(rig.host, c.keys);
    // A copy, because Run writes the edited text back into it and the table is const.
    std::string text = c.text;
    const Outcome out = Edit(rig, text, EditStart::kFresh, c.numeric, c.upper);
    EXPECT_EQ(out.exitCode, c.exitCode) << c.name;
    EXPECT_EQ(out.text, c.expected) << c.name;
    EXPECT_EQ(out.length, c.length) << c.name;
    EXPECT_EQ(out.cursorColumn, c.cursorColumn) << c.name;
    const int last = kColumn + static_cast<int>(c.text.size()) - 1;
    EXPECT_EQ(rig.Text(kRow, kColumn, static_cast<int>(c.text.size())), c.expected) << c.name;
    for (int col = kColumn; col <= last; ++col) EXPECT_EQ(rig.Attr(kRow, col), kExitAttribute) << c.name;
    // The cells beside the field are untouched.
    EXPECT_EQ(rig.Attr(kRow, kColumn - 1), 0x07) << c.name;
    EXPECT_EQ(rig.Attr(kRow, last + 1), 0x07) << c.name;
    // Zero left shows that the edit ended on the last scripted key and not on an earlier one.
    EXPECT_EQ(rig.host.ScriptLeft(), 0u) << c.name;
  }
}

// Records, each time the editor waits for a key, the cursor shape, the cursor column and the
// attributes of the field's first four cells; a hook may change the screen meanwhile.
class RecordingHost : public HeadlessHost {
 public:
  struct Snapshot {
    uint8_t start, end, column, attribute;
    bool operator==(const Snapshot&) const = default;
  };
  // Takes the snapshot before the base class handles the wait, so entry 0 is the field as first
  // shown and entry n is its state after n scripted keys.
  void Service(Pc& pc, uint64_t waitNanos) override {
    const CursorInfo c = pc.video.GetCursor(0);
    // Each screen cell is a character byte followed by its attribute byte, hence the + 1.
    snapshots.push_back({c.startLine, c.endLine, static_cast<uint8_t>(c.column + 1),
                         pc.memory.ScreenByte(test::Rig::Offset(kRow, kColumn) + 1)});
    std::string attributes;
    for (int i = 0; i < 4; ++i)
      attributes += static_cast<char>(pc.memory.ScreenByte(test::Rig::Offset(kRow, kColumn + i) + 1));
    fieldAttributes.push_back(attributes);
    // Runs after the recording, so a change made at wait 1 first appears in entry 1. Calling an
    // empty std::function would throw, hence the condition.
    if (hook) hook(pc, snapshots.size());
    HeadlessHost::Service(pc, waitNanos);
  }
  std::vector<Snapshot> snapshots;
  std::vector<std::string> fieldAttributes;
  std::function<void(Pc&, std::size_t)> hook;
};

struct RecordingRig {
  explicit RecordingRig(AdapterProfile adapter) : pc(host, adapter, true), console(pc) {}
  uint8_t Attr(int row, int column) const { return pc.memory.ScreenByte(test::Rig::Offset(row, column) + 1); }
  std::string Text(int row, int from, int count) const {
    std::string text;
    for (int c = from; c < from + count; ++c)
      text += static_cast<char>(pc.memory.ScreenByte(test::Rig::Offset(row, c)));
    return text;
  }
  // Members are built in declaration order: pc takes host and console takes pc, so this order must
  // stay.
  RecordingHost host;
  Pc pc;
  Console console;
};

TEST(EditLine, DelAndInsertMoveWholeCellsTypingStoresTheCharacterOnly) {
  RecordingRig rig(AdapterProfile::VgaColour());
  // The mark 0x4E goes on the third cell, the C, after the first snapshot. Del moves it to the
  // second cell and the inserted x pushes it back to the third, which shows that attributes travel
  // with their characters.
  rig.host.hook = [](Pc& pc, std::size_t service) {
    if (service == 1) pc.memory.Poke(kColourScreenStart + test::Rig::Offset(kRow, 12) + 1, 0x4E);
  };
  Script(rig.host, {kDel, kIns, Ch('x'), kEnter});
  const std::string text = EditLine(rig.console, "ABCD", Request(EditStart::kFresh))->text;
  const std::vector<std::string>& seen = rig.host.fieldAttributes;
  // Four keys mean four waits. With fewer, the indexes below would run past the end, so the test
  // stops here.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[1], std::string("\x70\x4E\x70\x70"));  // after Del: the cell moved left
  EXPECT_EQ(seen[3], std::string("\x70\x70\x4E\x70"));  // after inserting x: moved right again
  EXPECT_EQ(text, "xBCD");
}

TEST(EditLine, CursorShapesOfInsertAndOverwrite) {
  struct Case {
    const char* name;
    AdapterProfile adapter;
    uint8_t callerStart, callerEnd;
    RecordingHost::Snapshot first, afterIns;
  };
  const Case cases[] = {
      {"colour, underline cursor", AdapterProfile::VgaColour(), 6, 7, {6, 7, 10, 0x70}, {3, 7, 10, 0x70}},
      {"colour, block cursor starts inserting", AdapterProfile::VgaColour(), 0, 7, {3, 7, 10, 0x70}, {6, 7, 10, 0x70}},
      {"colour, hidden cursor", AdapterProfile::VgaColour(), 0x20, 0, {6, 7, 10, 0x70}, {3, 7, 10, 0x70}},
      {"monochrome", AdapterProfile::Monochrome(), 11, 12, {12, 13, 10, 0x70}, {6, 13, 10, 0x70}},
      {"monochrome, block cursor", AdapterProfile::Monochrome(), 1, 12, {6, 13, 10, 0x70}, {12, 13, 10, 0x70}},
      {"Hercules", AdapterProfile::Hercules(), 11, 12, {12, 13, 10, 0x70}, {6, 13, 10, 0x70}},
      {"CGA", AdapterProfile::Cga(), 6, 7, {6, 7, 10, 0x70}, {3, 7, 10, 0x70}},
  };
  for (const Case& c : cases) {
    RecordingRig rig(c.adapter);
    rig.pc.video.SetCursorShape(c.callerStart, c.callerEnd);
    rig.host.Key(kIns.character, kIns.scan).Key(kEnter.character, kEnter.scan);
    EditLine(rig.console, "ABC", Request(EditStart::kFresh));
    ASSERT_GE(rig.host.snapshots.size(), 2u) << c.name;
    EXPECT_EQ(rig.host.snapshots[0], c.first) << c.name;
    EXPECT_EQ(rig.host.snapshots[1], c.afterIns) << c.name;
    const CursorInfo after = rig.pc.video.GetCursor(0);
    EXPECT_EQ(after.startLine, c.callerStart) << c.name << ": the caller's shape comes back";
    EXPECT_EQ(after.endLine, c.callerEnd) << c.name;
  }
}

TEST(EditLine, CallerLoopResumesByExitCode) {
  RecordingRig rig(AdapterProfile::VgaColour());
  std::string text = "UNTITLED ";
  int16_t mode = 0;
  // Each call starts as the last exit key says.
  auto edit = [&](int16_t column, uint8_t editAttribute) {
    // Dereferencing without a check needs text to stay non-empty, since an empty text yields no
    // result.
    const LineEditResult edited = *EditLine(rig.console, text, Request(StartAfterExit(mode), column, editAttribute));
    text = edited.text;
    mode = edited.exitKey;
  };
  const auto& shots = rig.host.snapshots;

  // Ctrl-A: resume where the cursor was, in this call's edit attribute.
  Script(rig.host, {kRight, kRight, kCtrlA});
  edit(kColumn, kEditAttribute);
  ASSERT_EQ(mode, 1);
  EXPECT_EQ(rig.Attr(kRow, kColumn), kExitAttribute);
  // Z lands on column 12, where Ctrl-A left the cursor, although the column argument says 10. Two
  // keys give two waits, so the entry before the last shows the state ahead of Z.
  Script(rig.host, {Ch('Z'), kCtrlB});
  edit(kColumn, 0x1F);
  EXPECT_EQ(shots[shots.size() - 2].column, 12);
  EXPECT_EQ(shots[shots.size() - 2].attribute, 0x1F);
  ASSERT_EQ(mode, 2);
  EXPECT_EQ(text, "UNZITLED ");

  // Ctrl-B: resume at the column argument, moved into the field.
  struct ColumnCase {
    int16_t column;
    uint8_t expected;
  };
  // The field still spans columns 10 to 18, so 14 is used as it is, 40 is pulled back to 18 and 3
  // is raised to 10.
  for (ColumnCase c : {ColumnCase{14, 14}, ColumnCase{40, 18}, ColumnCase{3, 10}}) {
    Script(rig.host, {kCtrlB});
    edit(c.column, kEditAttribute);
    EXPECT_EQ(shots.back().column, c.expected) << c.column;
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(text, "UNZITLED ");  // the text argument is not shown again
  }

  // Any other exit code: a fresh start shows the text argument again, cursor on the first column.
  Script(rig.host, {kEnter});
  mode = 2;
  edit(kColumn, kEditAttribute);
  ASSERT_EQ(mode, 13);
  text = "HELLO";
  // HELLO at column 12 fills columns 12 to 16 with no blank after it, so End stops on the O. The
  // exclamation mark replaces it and, being in the last cell, ends the edit.
  Script(rig.host, {kEnd, Ch('!')});
  edit(kColumn + 2, kEditAttribute);
  EXPECT_EQ(shots[shots.size() - 2].column, 12);  // the first column of the new field
  EXPECT_EQ(mode, '!');
  EXPECT_EQ(text, "HELL!");
  EXPECT_EQ(rig.Text(kRow, kColumn + 2, 5), "HELL!");
}

TEST(EditLine, InsertModeLastsUntilTheNextFreshStart) {
  test::Rig rig;
  std::string text = "ABCD";
  // One script for three calls: the first ends at Ctrl-A after Ins, the second inserts x, the
  // third inserts y after it. The caller's cursor shape comes back between calls, so insert mode
  // must be remembered apart from it.
  Script(rig.host, {kIns, kCtrlA, Ch('x'), kCtrlA, Ch('y'), kEnter});
  EXPECT_EQ(Edit(rig, text, EditStart::kFresh).exitCode, 1);
  EXPECT_EQ(Edit(rig, text, EditStart::kResumeAtCursor).text, "xABC");  // resumed: still inserting
  EXPECT_EQ(Edit(rig, text, EditStart::kResumeAtCursor).text, "xyAB");
  text = "ABCD";
  Script(rig.host, {Ch('x'), kEnter});
  EXPECT_EQ(Edit(rig, text, EditStart::kFresh).text, "xBCD");  // fresh: the caller's underline means overwrite
}

TEST(EditLine, ResumeWithoutAFieldStartsAfresh) {
  test::Rig rig;
  std::string text = "abc";
  // Q marks the cell where the field will start. No earlier call defined a field, so the text
  // argument must be shown and cover it; resuming on the cells already on the screen would leave
  // the Q.
  rig.pc.memory.Poke(kColourScreenStart + test::Rig::Offset(kRow, kColumn), 'Q');
  Script(rig.host, {kEnter});
  const Outcome out = Edit(rig, text, EditStart::kResumeAtCursor);
  EXPECT_EQ(out.exitCode, 13);
  EXPECT_EQ(rig.Text(kRow, kColumn, 3), "abc");
}

TEST(EditLine, EmptyTextReturnsAtOnce) {
  test::Rig rig;
  rig.pc.video.SetCursorShape(2, 9);
  rig.host.Key('a', 30);
  EXPECT_FALSE(EditLine(rig.console, "", Request(EditStart::kFresh)).has_value());
  // The queued key stays for the next reader, because a field without cells has nothing to edit.
  EXPECT_EQ(rig.host.ScriptLeft(), 1u);
  EXPECT_EQ(rig.pc.video.GetCursor(0).startLine, 2);
  EXPECT_EQ(rig.pc.video.GetCursor(0).endLine, 9);
}

// An empty field defines no cells: resuming after it must neither edit the earlier field's cells
// from the new position nor consume a key, whichever resume mode or column the caller hands over.
TEST(EditLine, ResumeAfterAnEmptyFreshStartReturnsAtOnce) {
  struct Case {
    const char* name;
    EditStart start;
    int16_t column;
  };
  // The earlier field spans columns 10 to 18: column 30 lies outside it and 12 inside, where a
  // remembered field would accept the cursor without moving it.
  const Case cases[] = {
      {"resume at the cursor", EditStart::kResumeAtCursor, 30},
      {"resume at a column right of the old field", EditStart::kResumeAtColumn, 30},
      {"resume at a column inside the old field", EditStart::kResumeAtColumn, 12},
  };
  for (const Case& c : cases) {
    test::Rig rig;
    std::string text = "UNTITLED ";
    Script(rig.host, {kRight, kEnter});
    ASSERT_EQ(Edit(rig, text, EditStart::kFresh).exitCode, 13) << c.name;
    // This empty start must drop the field defined by the call above, or the resume below would
    // find it again.
    EXPECT_FALSE(EditLine(rig.console, "", Request(EditStart::kFresh, 30)).has_value()) << c.name;
    rig.host.Key('x', 45);
    EXPECT_FALSE(EditLine(rig.console, "", Request(c.start, c.column)).has_value()) << c.name;
    EXPECT_EQ(rig.host.ScriptLeft(), 1u) << c.name;
    EXPECT_EQ(rig.Text(kRow, kColumn, 9), "UNTITLED ") << c.name;
    for (int col = kColumn; col < kColumn + 9; ++col) EXPECT_EQ(rig.Attr(kRow, col), kExitAttribute) << c.name;
  }
}

}  // namespace
}  // namespace tessalum
