// The work kept when a termination request ends the program: a hang-up or SIGTERM with a changed
// font writes the store as a complete font file under the first free SAVEDnnn.LCF of the panel's
// path (never over an existing file, never through a link at its scratch name), or of the start-up
// folder, the home folder or the temporary folder when the ones before take none, and the line for
// standard error says where; the file loads as any font. A request whose default dumps core, an
// unchanged font, or one whose save finished just before the request, writes and says nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "panel/font_file_loading.h"
#include "panel/path_entry.h"
#include "console/delay.h"
#include "panel/font_file_saving.h"
#include "shell/ending_save.h"
#include "shell/zone_operations.h"
#include "tests/font/font_file_rig.h"
#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;
using test::TempFolder;
namespace fonts = test::fontfiles;
namespace fs = std::filesystem;

struct EndingCase {
  const char* name;
  EndingRequest request;
  bool changed;
  bool savedOneExists;             // the panel's folder holds a SAVED001.LCF of the user's
  const char* writeProtected;      // the drives that take no file: D the panel's, C the start-up
                                   // folder's, E the home folder's, F the temporary folder's
  const char* written;             // file written in the panel's ("P"), the start-up ("S"), the home ("H")
                                   // or the temporary folder ("T")
  bool linkAtScratchName = false;  // SAVED001.$$$ of the panel's folder is a link to a file elsewhere
};

std::string Bytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(EndingSaveTest, ChangedFontKeptAsARecoveryFile) {
  const EndingCase cases[] = {
      {"HangUp", EndingRequest::kHangUp, true, false, "", "P/SAVED001.LCF"},
      {"Terminate", EndingRequest::kTerminate, true, false, "", "P/SAVED001.LCF"},
      {"CoreDumpingSignal", EndingRequest::kOther, true, false, "", ""},
      {"Unchanged", EndingRequest::kHangUp, false, false, "", ""},
      {"NextFreeName", EndingRequest::kHangUp, true, true, "", "P/SAVED002.LCF"},
      {"LinkAtTheScratchName", EndingRequest::kHangUp, true, false, "", "P/SAVED001.LCF", true},
      {"StartUpFolder", EndingRequest::kTerminate, true, false, "D", "S/SAVED001.LCF"},
      {"HomeFolder", EndingRequest::kHangUp, true, false, "DC", "H/SAVED001.LCF"},
      {"TemporaryFolder", EndingRequest::kHangUp, true, false, "DCE", "T/SAVED001.LCF"},
      {"NowhereToWrite", EndingRequest::kHangUp, true, false, "DCEF", ""},
  };
  TempFolder outside;
  const fs::path victim = outside.Path() / "victim.txt";
  for (const EndingCase& c : cases) {
    SCOPED_TRACE(c.name);
    AppRig app;
    TempFolder driveD, home, temporary;
    app.rig.pc.dos.MapDrive('D', driveD.Path().string());
    app.rig.pc.dos.MapDrive('E', home.Path().string());
    app.rig.pc.dos.MapDrive('F', temporary.Path().string());
    const std::string usersFile = "a font of the user's";
    if (c.savedOneExists) std::ofstream(driveD.Path() / "SAVED001.LCF") << usersFile;
    std::ofstream(victim) << usersFile;
    if (c.linkAtScratchName) fs::create_symlink(victim, driveD.Path() / "SAVED001.$$$");
    app.Start();
    ASSERT_TRUE(MovePanelPath(app.program, "D:\\"));
    ArmEndingSave(app.program, {home.Path().string(), temporary.Path().string()});
    if (c.changed) {
      app.Click(16, 40);  // [ Save ] of the blank grid into A
      app.Click(15, 49);
    }
    const std::string writeProtected = c.writeProtected;
    app.Script().Call([&writeProtected](Pc& pc) {
      for (char drive : writeProtected) pc.dos.Faults().SetWriteProtected(drive, true);
    });
    app.Script().End(c.request);
    EXPECT_THROW(app.RunLoop(), EndedByRequest);
    for (char drive : writeProtected) app.rig.pc.dos.Faults().SetWriteProtected(drive, false);

    const std::string written = c.written;
    const fs::path panel = driveD.Path();
    const std::map<char, fs::path> folderOf = {
        {'P', panel}, {'S', app.driveC.Path()}, {'H', home.Path()}, {'T', temporary.Path()}};
    const fs::path file = written.empty() ? fs::path() : folderOf.at(written[0]) / written.substr(2);
    std::size_t files = 0;
    for (const auto& [letter, folder] : folderOf)
      for ([[maybe_unused]] const fs::directory_entry& entry : fs::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, (written.empty() ? 0u : 1u) + (c.savedOneExists ? 1u : 0u) + (c.linkAtScratchName ? 1u : 0u))
        << "no scratch file is left";
    if (c.savedOneExists) {
      EXPECT_EQ(Bytes(panel / "SAVED001.LCF"), usersFile);
    }
    EXPECT_EQ(Bytes(victim), usersFile);
    if (c.linkAtScratchName) {
      EXPECT_TRUE(fs::is_symlink(panel / "SAVED001.$$$"));
    }
    if (written.empty()) {
      EXPECT_EQ(app.rig.host.endingLine, writeProtected.size() == 4
                                             ? "tessalum: the changed font could not be saved; it is lost"
                                             : "");
      continue;
    }
    EXPECT_EQ(app.rig.host.endingLine, "tessalum: the changed font was saved as " + file.string());
    EXPECT_TRUE(fonts::SameBytes(Bytes(file), fonts::ExpectedFontFile(app.program.fontStore)));

    // It loads as any font file.
    AppRig next;
    fs::copy_file(file, next.driveC.Path() / file.filename());
    next.Start();
    EXPECT_TRUE(ReadChosenFontFile(next.program, next.program.fontStore, file.filename().string()));
    EXPECT_TRUE(fonts::SameStore(next.program.fontStore, app.program.fontStore));
  }
}

// A request served while "  SAVING " still stands, after the font was written, finds nothing
// changed: no recovery file and nothing to say.
TEST(EndingSaveTest, RequestDuringTheSavingIndicatorWritesNothing) {
  AppRig app;
  app.Start();
  ArmEndingSave(app.program);
  app.Click(16, 40);  // [ Save ] of the blank grid into A
  app.Click(15, 49);
  app.Script().Call([&app](Pc&) {
    app.program.file.freeBytes = 1'000'000;
    app.rig.host.onSleep = [&app](Pc&, uint64_t nanos) {
      if (nanos == DelayNanos(kSavingDelay)) app.rig.host.endingLine = app.rig.host.RunEndingSave(EndingRequest::kHangUp);
    };
    ClickSaveFile(app.program);
    app.rig.host.onSleep = nullptr;
  });
  app.RunLoop();
  EXPECT_TRUE(fonts::SameBytes(Bytes(app.driveC.Path() / "UNTITLED.LCF"), fonts::ExpectedFontFile(app.program.fontStore)));
  EXPECT_FALSE(fs::exists(app.driveC.Path() / "SAVED001.LCF"));
  EXPECT_EQ(app.rig.host.endingLine, "");
}

}  // namespace
}  // namespace tessalum
