// Cell primitives: stores and loads at byte offsets of screen memory, copies in either direction,
// fills, runs of cells, the retrace wait on the CGA kind, and accesses aimed outside screen memory.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "console/direct_output.h"
#include "console/formatted_number.h"
#include "console/frames.h"
#include "console/rect_save.h"
#include "console/region_scroll.h"
#include "console/screen_cells.h"
#include "console/screen_geometry.h"
#include "console/text_output.h"
#include "console/video_detection.h"
#include "tests/console/screen_pattern.h"

namespace tessalum {
namespace {

TEST(ScreenCells, StoresAndLoadsWholeCellsOrCharacters) {
  test::Rig rig;
  DetectVideo(rig.console);
  const uint32_t at = test::Rig::Offset(3, 5);
  PutCell(rig.console, at, 'X', 0x1E);
  EXPECT_EQ(rig.Char(3, 5), 'X');
  EXPECT_EQ(rig.Attr(3, 5), 0x1E);
  PutChar(rig.console, at, 'Y');
  EXPECT_EQ(GetCell(rig.console, at), (ScreenCell{'Y', 0x1E}));
  EXPECT_EQ(GetChar(rig.console, at), 'Y');
  PutCellOrChar(rig.console, at, 'Z', -1);
  EXPECT_EQ(GetCell(rig.console, at), (ScreenCell{'Z', 0x1E}));
  PutCellOrChar(rig.console, at, 'W', 0x170);  // only the low 8 bits count
  EXPECT_EQ(GetCell(rig.console, at), (ScreenCell{'W', 0x70}));
}

TEST(ScreenCells, TheFirstAccessDetectsTheAdapterBeforeItStores) {
  test::Rig rig;
  const uint8_t regenLengthLowByte = rig.pc.memory.Peek(0x44C);
  PutCell(rig.console, 0x44C, 'X', 0x4F);
  EXPECT_EQ(rig.console.video.videoKind, VideoKind::kVgaColour);
  EXPECT_EQ(rig.pc.memory.Peek(0x44C), regenLengthLowByte);  // the BIOS data area is left alone
  EXPECT_EQ(rig.pc.memory.ScreenByte(0x44C), 'X');
}

TEST(ScreenCells, OverlappingCopiesNeedTheirDirection) {
  struct Case {
    CopyDirection direction;
    int shift;  // cells from source to destination
    const char* expected;
  };
  const Case cases[] = {
      {CopyDirection::kDownwards, 2, "ABABCDEF"},  // to higher addresses: walk down
      {CopyDirection::kUpwards, -2, "CDEFGHGH"},   // to lower addresses: walk up
      {CopyDirection::kUpwards, 2, "ABABABAB"},    // the wrong way smears the first cells
  };
  for (const Case& c : cases) {
    test::Rig rig;
    DetectVideo(rig.console);
    for (int i = 0; i < 8; ++i) PutCell(rig.console, test::Rig::Offset(1, 1 + i), 'A' + i, 0x10 + i);
    const uint32_t from = test::Rig::Offset(1, c.shift > 0 ? 1 : 3);
    const uint32_t to = static_cast<uint32_t>(from + c.shift * 2);
    CopyCells(rig.console, from, to, 6, c.direction);
    EXPECT_EQ(rig.Text(1, 1, 8), c.expected);
    // Attributes travel with their characters.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(rig.Attr(1, 1 + i), 0x10 + (c.expected[i] - 'A'));
  }
}

TEST(ScreenCells, CountZeroCopiesAndStoresNothing) {
  test::Rig rig;
  test::FillPattern(rig);
  DetectVideo(rig.console);
  const test::ScreenMemory before = test::ScreenMemoryOf(rig);
  CopyCells(rig.console, 0, 160, 0, CopyDirection::kUpwards);
  FillCells(rig.console, 0, 0, '*', 0x4F);
  EXPECT_EQ(test::ScreenMemoryOf(rig), before);
  FillCells(rig.console, test::Rig::Offset(2, 79), 3, '*', 0x4F);
  EXPECT_EQ(rig.Text(2, 79, 2) + rig.Text(3, 1, 2), "***" + std::string(1, static_cast<char>(test::PatternChar(3, 2))));
  EXPECT_EQ(rig.Attr(3, 1), 0x4F);
}

TEST(ScreenCells, ARunStoresWhatItsCellsStoredOneByOne) {
  struct Case {
    const char* name;
    AdapterProfile adapter;
    bool detected;
    uint32_t address;
    std::size_t length;
    int16_t attribute;
  };
  const Case cases[] = {
      {"a row", AdapterProfile::VgaColour(), true, test::Rig::Offset(4, 10), 30, 0x1E},
      {"longer than a stretch, over rows", AdapterProfile::VgaColour(), true, test::Rig::Offset(2, 1), 300, 0x170},
      {"keeping the colours", AdapterProfile::VgaColour(), true, test::Rig::Offset(9, 3), 40, KeepAttribute},
      {"before detection", AdapterProfile::VgaColour(), false, test::Rig::Offset(1, 1), 20, 0x4F},
      {"with retrace waits", AdapterProfile::Cga(), true, test::Rig::Offset(6, 6), 25, 0x30},
      {"waits from the second cell once detection found them", AdapterProfile::Cga(), false, test::Rig::Offset(6, 6), 25, 0x30},
      {"over the end of screen memory", AdapterProfile::VgaColour(), true, kScreenMemorySize - 10, 40, 0x2A},
      {"monochrome", AdapterProfile::Monochrome(), true, test::Rig::Offset(3, 3), 50, 0x70},
      {"nothing", AdapterProfile::VgaColour(), true, test::Rig::Offset(3, 3), 0, 0x70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> characters(c.length);
    for (std::size_t i = 0; i < characters.size(); ++i) characters[i] = static_cast<uint8_t>('A' + i % 50);
    test::Rig run(c.adapter), single(c.adapter);
    for (test::Rig* rig : {&run, &single}) {
      test::FillPattern(*rig);
      if (c.detected) DetectVideo(rig->console);
    }
    PutCellRun(run.console, c.address, characters, c.attribute);
    uint32_t address = c.address;
    for (const uint8_t character : characters) {
      PutCellOrChar(single.console, address, character, c.attribute);
      address += 2;
    }
    EXPECT_EQ(test::ScreenMemoryOf(run), test::ScreenMemoryOf(single));
    EXPECT_EQ(run.pc.memory.WriteCount(), single.pc.memory.WriteCount());
    EXPECT_EQ(run.console.video.videoKind, single.console.video.videoKind);
    // The retrace status tells whether the last store waited for it.
    EXPECT_EQ(run.pc.video.In(0x3DA), single.pc.video.In(0x3DA));
  }
}

TEST(RetraceWait, WaitsForTheStartOfARetraceOnlyOnTheCgaKind) {
  test::Rig cga(AdapterProfile::Cga());
  ASSERT_EQ(DetectVideo(cga.console), VideoKind::kCga);
  RetraceWait(cga.console);
  // The wait ends on a reading with bit 0 set; the port's next reading shows the display again.
  EXPECT_EQ(cga.pc.video.In(0x3DA) & 1, 0);
  test::Rig vga;
  DetectVideo(vga.console);
  RetraceWait(vga.console);
  EXPECT_EQ(vga.pc.video.In(0x3DA) & 1, 1);  // the port was not read
}

// After a retrace wait the status port's last reading had bit 0 set, so its next reading shows
// bit 0 clear; a port nobody read still starts with bit 0 set.
TEST(RetraceWait, EveryPrimitiveWaitsOnTheCgaKindOnly) {
  using Access = void (*)(Console&);
  const std::pair<const char*, Access> accesses[] = {
      {"PutChar", [](Console& c) { PutChar(c, 0, 'x'); }},
      {"PutCell", [](Console& c) { PutCell(c, 0, 'x', 0x1E); }},
      {"GetChar", [](Console& c) { GetChar(c, 0); }},
      {"GetCell", [](Console& c) { GetCell(c, 0); }},
      {"CopyCells", [](Console& c) { CopyCells(c, 0, 2, 1, CopyDirection::kUpwards); }},
      {"FillCells", [](Console& c) { FillCells(c, 0, 1, 'x', 0x1E); }},
      {"PutCellRun", [](Console& c) { PutCellRun(c, 0, std::vector<uint8_t>{'x'}, 0x1E); }},
  };
  for (const auto& [name, access] : accesses) {
    SCOPED_TRACE(name);
    test::Rig cga(AdapterProfile::Cga());
    DetectVideo(cga.console);
    access(cga.console);
    EXPECT_EQ(cga.pc.video.In(0x3DA) & 1, 0);
    test::Rig vga;
    DetectVideo(vga.console);
    access(vga.console);
    EXPECT_EQ(vga.pc.video.In(0x3DA) & 1, 1);
  }
}

// Draws with every direct-output routine.
void DrawEverything(Console& console) {
  DrawFrame(console, 2, 2, 10, 40, 2, 0x30);
  BlankRect(console, 3, 3, 9, 39, 0x1F);
  PaintAttributes(console, 11, 4, 11, 42, 0x08);
  MoveCursor(console, 4, 5);
  PrintAtCursor(console, "retrace", 0x4E);
  ScrollRectRight(console, 2, 2, 10, 40, 3, 0);
  ScrollRectUp(console, 1, 1, 25, 80, 2, 255);
  PrintFormatted(console, " 1234.5", "Total $$#,###.##", 0x3E, 0x3F, 0, 20, 10);
  RectBuffer saved = NewRectBuffer(5, 5, 15, 30);
  SaveRect(console, 5, 5, 15, 30, saved);
  RestoreRect(console, 12, 40, 22, 65, saved);
}

TEST(RetraceWait, CgaOutputEqualsOtherAdapters) {
  test::Rig cga(AdapterProfile::Cga());
  test::Rig vga;
  test::FillPattern(cga);
  test::FillPattern(vga);
  DrawEverything(cga.console);
  DrawEverything(vga.console);
  ASSERT_EQ(cga.console.video.retracePort, 0x3DA);
  EXPECT_EQ(test::ScreenMemoryOf(cga), test::ScreenMemoryOf(vga));
}

TEST(ScreenCells, AccessesOutsideScreenMemoryAreDroppedOrReadAsFF) {
  test::Rig rig;
  test::FillPattern(rig);
  DetectVideo(rig.console);
  const test::ScreenMemory before = test::ScreenMemoryOf(rig);
  const uint64_t writes = rig.pc.memory.WriteCount();
  PutCell(rig.console, kScreenMemorySize, 'X', 0x4F);
  PutChar(rig.console, 0x10000, 'X');
  FillCells(rig.console, kScreenMemorySize - 2, 40, 'X', 0x4F);  // last cell in, the rest dropped
  EXPECT_EQ(GetChar(rig.console, kScreenMemorySize + 10), 0xFF);
  EXPECT_EQ(rig.pc.memory.WriteCount(), writes + 2);
  test::ScreenMemory expected = before;
  expected[kScreenMemorySize - 2] = 'X';
  expected[kScreenMemorySize - 1] = 0x4F;
  EXPECT_EQ(test::ScreenMemoryOf(rig), expected);
}

TEST(ScreenCells, RoutinesAimedOffTheScreenDoNotCrash) {
  test::Rig rig;
  test::FillPattern(rig);
  RectBuffer buffer(10);
  // Rows and columns 0 or negative, far below the screen, pages past screen memory.
  DrawFrame(rig.console, -3, -3, 0, 0, 1, 0x30);
  BlankRect(rig.console, 200, 70, 210, 200, 0x30);
  PaintAttributes(rig.console, -20, -20, -10, -10, 0x08);
  ScrollRectDown(rig.console, 250, 1, 255, 80, 3, 9);
  ScrollRectLeft(rig.console, 1, 1, 25, 80, 2, 200);
  PrintFormatted(rig.console, " 123456789", "##", 0x30, 0x30, 0, 1, 1);
  SaveRect(rig.console, 1, 1, 25, 80, buffer);  // a short buffer is filled, never overrun
  RestoreRect(rig.console, -5, -5, 30, 90, buffer);
  EXPECT_EQ(buffer[9], (test::PatternAttr(1, 10) << 8) | test::PatternChar(1, 10));
  // Row 1's overflow to the left of column 1 lands nowhere.
  EXPECT_EQ(rig.Text(1, 1, 2), "89");
}

}  // namespace
}  // namespace tessalum
