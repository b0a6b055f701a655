// Whole-file reads under a limit and all-or-nothing writes on a real temporary folder: a write that
// cannot finish leaves no file and no scratch file behind, a refused overwrite leaves the old file,
// a replace swaps the whole file.
#include "platform/host/host_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tessalum::test {
namespace {

namespace fs = std::filesystem;

class HostFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("tessalum-host-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                          "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder);
  }
  std::string Path(const std::string& name) const { return (folder / name).string(); }
  std::string Contents(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
  }
  static std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

  fs::path folder;
};

TEST_F(HostFilesTest, ReadsWholeFilesAndRefusesLargerOnesAndFolders) {
  std::ofstream(folder / "a.bin", std::ios::binary) << std::string(70000, 'x');
  std::vector<uint8_t> bytes;
  EXPECT_EQ(ReadHostFile(Path("a.bin"), 70000, bytes), "");
  EXPECT_EQ(bytes.size(), 70000u);
  EXPECT_EQ(ReadHostFile(Path("a.bin"), 69999, bytes), "file is larger than 69999 bytes");
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(ReadHostFile(Path("missing"), 10, bytes), "No such file or directory");
  EXPECT_EQ(ReadHostFile(folder.string(), 10, bytes), "Is a directory");
}

TEST_F(HostFilesTest, RefusedOverwriteKeepsTheOldFileAndReplaceSwapsIt) {
  EXPECT_EQ(WriteHostFileWhole(Path("out"), Bytes("first"), ExistingFile::kRefuse), "");
  EXPECT_EQ(WriteHostFileWhole(Path("out"), Bytes("second"), ExistingFile::kRefuse), "File exists");
  EXPECT_EQ(Contents("out"), "first");
  EXPECT_EQ(WriteHostFileWhole(Path("out"), Bytes("second"), ExistingFile::kReplace), "");
  EXPECT_EQ(Contents("out"), "second");
  EXPECT_EQ(Names(), std::vector<std::string>{"out"});
  const fs::perms perms = fs::status(folder / "out").permissions();
  EXPECT_NE(perms & fs::perms::owner_read, fs::perms::none);
}

TEST_F(HostFilesTest, AWriteThatCannotFinishLeavesNothing) {
  // A folder of that name cannot be replaced by a file.
  fs::create_directory(folder / "taken");
  EXPECT_NE(WriteHostFileWhole(Path("taken"), Bytes("x"), ExistingFile::kReplace), "");
  EXPECT_EQ(Names(), std::vector<std::string>{"taken"});
  EXPECT_NE(WriteHostFileWhole(Path("no-such-folder/out"), Bytes("x"), ExistingFile::kReplace), "");
  // A folder that takes no new names refuses the scratch file (root may write anywhere).
  if (::geteuid() != 0) {
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(WriteHostFileWhole(Path("out"), Bytes("x"), ExistingFile::kReplace), "Permission denied");
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(Names(), std::vector<std::string>{"taken"});
  }
}

}  // namespace
}  // namespace tessalum::test
