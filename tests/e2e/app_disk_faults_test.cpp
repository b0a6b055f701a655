// Disk faults in a terminal session, at a save over an existing font and at a load from the list:
// the folder made read-only, the font file replaced by a folder of its name, the disk filled up
// (a small memory file system of the program's own), the listed file removed or replaced by a
// folder before Enter. Each time a red notice says what happened, the folder holds exactly what it
// held when the operation began (the old font and its older backup byte for byte, no scratch file),
// the drawing kept in the program is not lost, and the program goes on: the next save, to another
// folder, writes the exact font.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "tests/e2e/app_session.h"
#include "tests/e2e/font_session.h"
#include "tests/e2e/short_named_folder.h"

namespace tessalum::e2e {
namespace {

using namespace font_session;
namespace fs = std::filesystem;

enum class Operation {
  kSave,
  kLoad,
};

// How the program is started: directly; as an unprivileged user (for a test run as root, whom
// folder permissions do not stop); or in mount namespaces of its own in which its start-up folder
// is a small memory file system (user namespaces make that possible without privileges).
enum class Launch {
  kDirect,
  kUnprivileged,
  kSmallDisk,
};

struct DiskFault {
  std::string name;
  Launch launch;
  Operation operation;
  // Strikes the folder, as the test reaches it: just before [Save File], or while the list is up.
  std::function<void(const fs::path& folder)> strike;
  bool asksToOverwrite;  // the save finds the old font and asks first
  std::string notice;
};

void PrintTo(const DiskFault& fault, std::ostream* out) { *out << fault.name; }

void ReplaceByAFolder(const fs::path& file) {
  fs::remove(file);
  fs::create_directory(file);
  std::ofstream(file / "INSIDE.TXT") << "kept";
}

// Fills the file system with a file of its own until it takes no more, then gives back `room` bytes.
void FillLeaving(const fs::path& folder, std::uintmax_t room) {
  const fs::path filler = folder / "FILLER";
  {
    std::ofstream out(filler, std::ios::binary);
    const std::string block(4096, 'f');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
    }
  }
  fs::resize_file(filler, fs::file_size(filler) - room);
}

std::vector<DiskFault> DiskFaults() {
  return {
      {"SaveIntoAReadOnlyFolder", Launch::kUnprivileged, Operation::kSave,
       [](const fs::path& folder) { fs::permissions(folder, fs::perms(0555)); }, true,
       "  Backup FAILED..NOT Saved   "},
      {"SaveOverAFolderOfTheFontsName", Launch::kDirect, Operation::kSave,
       [](const fs::path& folder) { ReplaceByAFolder(folder / "FONT.LCF"); }, false,
       "  Disk ERROR..File NOT Saved "},
      {"SaveOntoAFullDisk", Launch::kSmallDisk, Operation::kSave,
       [](const fs::path& folder) { FillLeaving(folder, 20'000); }, true, " Disk FULL..Cannot Save File "},
      {"LoadOfAFileRemovedFromTheList", Launch::kDirect, Operation::kLoad,
       [](const fs::path& folder) { fs::remove(folder / "FONT.LCF"); }, false, "  File format is..INCORRECT  "},
      {"LoadOfAFileReplacedByAFolder", Launch::kDirect, Operation::kLoad,
       [](const fs::path& folder) { ReplaceByAFolder(folder / "FONT.LCF"); }, false,
       "  File format is..INCORRECT  "},
  };
}

// Everything below a folder: each file's bytes, each folder marked as one.
using FolderContents = std::map<std::string, std::string>;
FolderContents ContentsOf(const fs::path& folder) {
  FolderContents contents;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    contents[name] = entry.is_directory() ? std::string("<folder>") : FileBytes(entry.path());
  }
  return contents;
}

::testing::AssertionResult SameContents(const FolderContents& actual, const FolderContents& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  for (const auto& [name, bytes] : expected) {
    const auto found = actual.find(name);
    if (found == actual.end()) failure << name << " is gone; ";
    else if (found->second != bytes)
      failure << name << " changed; ";
  }
  for (const auto& [name, bytes] : actual)
    if (!expected.contains(name)) failure << name << " appeared; ";
  return failure;
}

constexpr uid_t kNobody = 65534;
constexpr const char* kSetpriv = "/usr/bin/setpriv";
constexpr const char* kUnshare = "/usr/bin/unshare";

class AppDiskFaults : public ::testing::TestWithParam<DiskFault> {
 protected:
  AppDiskFaults() : fonts(root.Folder("FONTS")), good(root.Folder("GOOD")), seed(root.Folder("SEED")) {
    std::ofstream(seed / "FONT.LCF", std::ios::binary) << oldFont;
    std::ofstream(seed / "FONT.BAK", std::ios::binary) << olderFont;
    fs::copy(seed, fonts);
  }
  ~AppDiskFaults() override {
    std::error_code ignored;
    fs::permissions(fonts, fs::perms(0755), ignored);  // so that the folder can be removed
  }

  std::string DosPath(const std::string& folder) const { return "\\TMP\\" + root.Name() + "\\" + folder; }

  // The command the program is started through (an unprivileged start makes the folders the
  // user's), or a reason why this machine cannot start it so.
  std::vector<std::string> PrepareLauncher(std::string& unavailable) {
    switch (GetParam().launch) {
      case Launch::kDirect:
        return {};
      case Launch::kUnprivileged: {
        if (geteuid() != 0) return {};
        const std::vector<std::string> drop = {kSetpriv, "--reuid=65534", "--regid=65534", "--clear-groups"};
        std::string probe;
        for (const std::string& part : drop) probe += part + " ";
        if (!fs::exists(kSetpriv) || std::system((probe + "/bin/true >/dev/null 2>&1").c_str()) != 0) {
          unavailable = "run as root, whom folder permissions do not stop, and setpriv cannot drop that here";
          return {};
        }
        // The folders become the user's, as they would be had the user made them.
        lchown(root.Path().c_str(), kNobody, kNobody);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root.Path()))
          lchown(entry.path().c_str(), kNobody, kNobody);
        return drop;
      }
      case Launch::kSmallDisk: {
        const std::string mount = "mount -t tmpfs -o size=192k tessalum " + fonts.string();
        const std::vector<std::string> namespaces = {kUnshare, "--user", "--map-root-user", "--mount"};
        std::string probe;
        for (const std::string& part : namespaces) probe += part + " ";
        if (!fs::exists(kUnshare) || std::system((probe + "/bin/sh -c '" + mount + "' >/dev/null 2>&1").c_str()) != 0) {
          unavailable = "user and mount namespaces cannot be made here, so there is no small disk to fill";
          return {};
        }
        std::vector<std::string> launcher = namespaces;
        launcher.insert(launcher.end(), {"/bin/sh", "-c",
                                         mount + " && cp " + (seed / "FONT.LCF").string() + " " +
                                             (seed / "FONT.BAK").string() + " " + fonts.string() + " && cd " +
                                             fonts.string() + " && exec \"$0\""});
        return launcher;
      }
    }
    return {};
  }

  // The program's start-up folder as this process reaches it.
  fs::path FontsSeenFrom(AppSession& app) const {
    if (GetParam().launch != Launch::kSmallDisk) return fonts;
    return fs::path("/proc") / std::to_string(app.Terminal().Pid()) / "root" / fonts.relative_path();
  }

  ShortNamedFolder root;
  fs::path fonts, good, seed;
  const GridImage drawing = DrawingOf(kDrawing);
  const std::string oldFont = FontFileOf({{'A', DrawingOf({{3, 46, 187, {{5, 6}}}})}});
  const std::string olderFont = FontFileOf({{'B', DrawingOf({{3, 42, 201, {{5, 6}}}})}});
  static inline const std::vector<Stroke> kDrawing = {{3, 44, 203, {{6, 7}, {6, 8}, {7, 8}}}};
};

TEST_P(AppDiskFaults, NoticeShownNothingLostAndTheNextSaveWorks) {
  const DiskFault& fault = GetParam();
  std::string unavailable;
  const std::vector<std::string> launcher = PrepareLauncher(unavailable);
  if (!unavailable.empty()) GTEST_SKIP() << unavailable;
  PtyOptions options;
  options.workingDirectory = fonts.string();
  AppSession app(options, AppLaunch::kDirect, launcher);
  ASSERT_TRUE(app.StartEditing());
  PtyTerminal& t = app.Terminal();
  ASSERT_EQ(PanelPath(t), "C:" + DosPath("FONTS"));
  const fs::path folder = FontsSeenFrom(app);
  ASSERT_TRUE(FileHolds(folder / "FONT.LCF", oldFont));

  ASSERT_TRUE(Draw(app, kDrawing));
  ASSERT_TRUE(SaveUnder(app, 'A'));
  ASSERT_TRUE(TypeIntoPanel(app, 19, "font", "FONT.LCF"));

  FolderContents before;
  if (fault.operation == Operation::kSave) {
    fault.strike(folder);
    before = ContentsOf(folder);
    app.Click(21, 40);  // [Save File]
    if (fault.asksToOverwrite) {
      ASSERT_TRUE(t.WaitForText("Enable Overwrite <Y or N> ?")) << t.ScreenText(20);
      t.Send("y");
    }
  } else {
    ASSERT_TRUE(OpenFontList(app));
    ASSERT_EQ(ListShown(t).items, std::vector<std::string>{"FONT.LCF"});
    fault.strike(folder);
    before = ContentsOf(folder);
    t.Send(kEnter);
  }
  ASSERT_TRUE(NoticeShownAndGone(app, fault.notice));
  EXPECT_TRUE(SameContents(ContentsOf(folder), before));
  EXPECT_TRUE(FileNameLabelBack(t));
  EXPECT_EQ(PanelFileName(t), "FONT.LCF");
  if (fault.operation == Operation::kLoad) {
    EXPECT_TRUE(GridShows(t, drawing)) << "a refused load keeps the grid";
    EXPECT_EQ(Foreground(t, kStripRow, LetterOf('A').column), kYellow) << "and the store";
  }

  ASSERT_TRUE(TypeIntoPanel(app, 18, DosPath("GOOD"), "C:" + DosPath("GOOD")));
  ASSERT_TRUE(SaveNewFontFile(app));
  EXPECT_TRUE(FileHolds(good / "FONT.LCF", FontFileOf({{'A', drawing}})));
  EXPECT_EQ(ContentsOf(good).size(), 1u) << "no backup and no scratch file beside a new font";
  EXPECT_TRUE(SameContents(ContentsOf(folder), before)) << "the faulty folder is left alone";
  app.Click(21, 71);  // [Quit]
  EXPECT_EQ(t.WaitExit(10s), 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, AppDiskFaults, ::testing::ValuesIn(DiskFaults()),
                         [](const ::testing::TestParamInfo<DiskFault>& info) { return info.param.name; });

}  // namespace
}  // namespace tessalum::e2e
