// Writing and reading font files on a real folder: the bytes of an empty and of a full store, the
// round trip with attributes and an erased slot, the lenient header rule, and the files that are
// rejected whole (short, unopenable, unreadable) without touching the store. A read-only font
// loads; bytes past the font's end are neither read nor lost by a write.
#include <string>
#include <tuple>
#include <vector>

#include "dos/dos_error.h"
#include "dos/file_operations.h"
#include "font/font_file_reader.h"
#include "font/font_file_writer.h"
#include "tests/font/font_file_rig.h"

namespace tessalum::test::fontfiles {
namespace {

constexpr std::size_t kFontBytes = 35112;

class FontFileFormatTest : public ::testing::Test {
 protected:
  // Writes the store to C:\<name> through the writer; gives its answer.
  uint16_t Write(const FontStore& store, const std::string& name) {
    CreateEmptyFile(rig.dos, "C:\\" + name);
    return WriteFontFile(rig.App(), store, "C:\\" + name);
  }
  // Reads C:\<name> into the rig's store; true when the file was accepted.
  bool Read(const std::string& name) {
    const bool read = ReadFontFile(rig.App(), rig.Store(), "C:\\" + name);
    EXPECT_EQ(rig.pc.dos.OpenHandleCount(), 0u);
    return read;
  }

  FontRig rig;
};

TEST_F(FontFileFormatTest, EmptyStoreGivesTheHeaderAndZeros) {
  EXPECT_EQ(Write(FontStore{}, "EMPTY.LCF"), 0);
  const std::string bytes = rig.ReadFile("EMPTY.LCF");
  ASSERT_EQ(bytes.size(), kFontBytes);
  EXPECT_EQ(bytes.substr(0, 12), std::string("TESSALUM\x64\x00\x87\x2B", 12));
  EXPECT_EQ(bytes.substr(12), std::string(kFontBytes - 12, '\0'));
}

TEST_F(FontFileFormatTest, FullStoreRoundTrips) {
  const FontStore sample = SampleStore();
  EXPECT_EQ(Write(sample, "FONT.LCF"), 0);
  const std::string bytes = rig.ReadFile("FONT.LCF");
  EXPECT_EQ(bytes, ExpectedFontFile(sample));
  // Spot checks of the layout: the flag of character 1, and cell (row 3, column 5) of character 40.
  EXPECT_EQ(bytes.substr(12, 2), "\xFF\xFF");
  EXPECT_EQ(bytes.substr(12 + 4 * 2, 2), std::string(2, '\0')) << "the erased slot's flag";
  const uint16_t cell = sample.Image(40)[16 * 3 + 5];
  const std::size_t at = 168 + 39 * 448 + (16 * 3 + 5) * 2;
  EXPECT_EQ(static_cast<uint8_t>(bytes[at]), cell & 0xFF) << "the character first";
  EXPECT_EQ(static_cast<uint8_t>(bytes[at + 1]), cell >> 8) << "then the attribute";

  rig.Store() = SampleStore(99);
  EXPECT_TRUE(Read("FONT.LCF"));
  EXPECT_TRUE(SameStore(rig.Store(), sample));
  EXPECT_TRUE(rig.Notices().empty());
}

// A font written over a longer file leaves the bytes past its end; a reader never reads them.
TEST_F(FontFileFormatTest, BytesPastTheFontStay) {
  const std::string tail = "tail bytes of an older, longer file";
  rig.WriteFile("LONG.LCF", std::string(kFontBytes, 'x') + tail);
  const FontStore sample = SampleStore();
  EXPECT_EQ(WriteFontFile(rig.App(), sample, "C:\\LONG.LCF"), 0);
  EXPECT_EQ(rig.ReadFile("LONG.LCF"), ExpectedFontFile(sample) + tail);
  rig.Store() = FontStore{};
  EXPECT_TRUE(Read("LONG.LCF"));
  EXPECT_TRUE(SameStore(rig.Store(), sample));
}

TEST_F(FontFileFormatTest, OnlyAFileWithBothSignatureAndCheckWrongIsOfAnotherFormat) {
  const FontStore sample = SampleStore();
  const std::string good = ExpectedFontFile(sample);
  struct Case {
    const char* label;
    std::size_t offset;
    std::string bytes;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"SignatureWrong", 0, "TESSALUN", true},
      {"CheckWrong", 10, "\x88\x2B", true},
      {"VersionOtherThan100", 8, "\xE7\x03", true},
      {"BothWrong", 0, std::string("NOTAFONT\x64\x00\x00\x00", 12), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string bytes = good;
    bytes.replace(c.offset, c.bytes.size(), c.bytes);
    rig.WriteFile("CASE.LCF", bytes);
    rig.Store() = FontStore{};
    rig.host.pauses.clear();
    EXPECT_EQ(Read("CASE.LCF"), c.accepted);
    EXPECT_TRUE(SameStore(rig.Store(), c.accepted ? sample : FontStore{}));
    EXPECT_EQ(rig.Notices(), c.accepted ? std::vector<std::string>{}
                                        : std::vector<std::string>{FirstLine(NoticeCode::kFormatIncorrect)});
  }
}

// Short, missing and unreadable files are rejected whole: the store keeps every flag and cell.
TEST_F(FontFileFormatTest, FilesThatAreNotWholeFontsAreRejected) {
  const std::string other = ExpectedFontFile(SampleStore(7));
  rig.WriteFile("EMPTY.LCF", "");
  rig.WriteFile("HEADER.LCF", other.substr(0, 12));
  rig.WriteFile("SHORT.LCF", other.substr(0, 200));
  rig.WriteFile("ONELESS.LCF", other.substr(0, kFontBytes - 1));
  rig.WriteFile("FAULTY.LCF", other);
  std::filesystem::create_directories(rig.HostPath("DIR.LCF"));
  const std::vector<std::tuple<const char*, std::string, bool>> cases = {
      {"Empty", "EMPTY.LCF", false},
      {"ExactlyTheHeader", "HEADER.LCF", false},
      {"TwoHundredBytes", "SHORT.LCF", false},
      {"OneByteShort", "ONELESS.LCF", false},
      {"Missing", "NONE.LCF", false},
      {"ADirectory", "DIR.LCF", false},
      {"ReadFails", "FAULTY.LCF", true},
  };
  const FontStore before = SampleStore();
  for (const auto& [label, name, injectReadFault] : cases) {
    SCOPED_TRACE(label);
    if (injectReadFault) rig.pc.dos.Faults().InjectFault({0x3F, dos_code::kAccessDenied, 0, std::nullopt});
    rig.Store() = before;
    rig.host.pauses.clear();
    EXPECT_FALSE(Read(name));
    EXPECT_TRUE(SameStore(rig.Store(), before));
    EXPECT_EQ(rig.Notices(), std::vector<std::string>{FirstLine(NoticeCode::kFormatIncorrect)});
  }
}

TEST_F(FontFileFormatTest, ReadOnlyFontLoads) {
  const FontStore sample = SampleStore();
  rig.WriteFile("LOCKED.LCF", ExpectedFontFile(sample));
  chmod(rig.HostPath("LOCKED.LCF").c_str(), 0444);
  EXPECT_TRUE(Read("LOCKED.LCF"));
  EXPECT_TRUE(SameStore(rig.Store(), sample));
}

TEST_F(FontFileFormatTest, WriterReportsItsFailures) {
  CreateEmptyFile(rig.dos, "C:\\FULL.LCF");
  rig.pc.dos.Faults().SetDiskFullAfter('C', 1000);
  EXPECT_EQ(WriteFontFile(rig.App(), SampleStore(), "C:\\FULL.LCF"), dos_error::kDiskFull);
  rig.pc.dos.Faults().SetDiskFullAfter('C', std::nullopt);
  EXPECT_EQ(WriteFontFile(rig.App(), SampleStore(), "C:\\NONE.LCF"), dos_error::kFileNotFound);
  EXPECT_EQ(rig.pc.dos.OpenHandleCount(), 0u);
}

}  // namespace
}  // namespace tessalum::test::fontfiles
