// The work kept when a termination request ends the program: a hang-up or SIGTERM with a changed
// font writes the store as a complete font file under the first free SAVEDnnn.LCF of the panel's
// path (never over an existing file), or of the start-up folder when the path takes none, and the
// line for standard error says where; the file loads as any font. Another request, or an unchanged
// font, writes and says nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "panel/font_file_loading.h"
#include "panel/path_entry.h"
#include "shell/ending_save.h"
#include "tests/font/font_file_rig.h"
#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;
using test::TempFolder;
namespace fonts = test::fontfiles;
namespace fs = std::filesystem;

enum class PathState {
  kWritable,
  kWriteProtected,
  kBothWriteProtected,
};

struct EndingCase {
  const char* name;
  EndingRequest request;
  bool changed;
  bool savedOneExists;  // the panel's folder holds a SAVED001.LCF of the user's
  PathState path;
  const char* written;  // file written in the panel's folder ("P") or the start-up folder ("S")
};

std::string Bytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(EndingSaveTest, ChangedFontKeptAsARecoveryFile) {
  const EndingCase cases[] = {
      {"HangUp", EndingRequest::kHangUp, true, false, PathState::kWritable, "P/SAVED001.LCF"},
      {"Terminate", EndingRequest::kTerminate, true, false, PathState::kWritable, "P/SAVED001.LCF"},
      {"OtherSignal", EndingRequest::kOther, true, false, PathState::kWritable, ""},
      {"Unchanged", EndingRequest::kHangUp, false, false, PathState::kWritable, ""},
      {"NextFreeName", EndingRequest::kHangUp, true, true, PathState::kWritable, "P/SAVED002.LCF"},
      {"StartUpFolder", EndingRequest::kTerminate, true, false, PathState::kWriteProtected, "S/SAVED001.LCF"},
      {"NowhereToWrite", EndingRequest::kHangUp, true, false, PathState::kBothWriteProtected, ""},
  };
  for (const EndingCase& c : cases) {
    SCOPED_TRACE(c.name);
    AppRig app;
    TempFolder driveD;
    app.rig.pc.dos.MapDrive('D', driveD.Path().string());
    const std::string usersFile = "a font of the user's";
    if (c.savedOneExists) std::ofstream(driveD.Path() / "SAVED001.LCF") << usersFile;
    app.Start();
    ASSERT_TRUE(MovePanelPath(app.program, "D:\\"));
    ArmEndingSave(app.program);
    if (c.changed) {
      app.Click(16, 40);  // [ Save ] of the blank grid into A
      app.Click(15, 49);
    }
    app.Script().Call([&c](Pc& pc) {
      if (c.path != PathState::kWritable) pc.dos.Faults().SetWriteProtected('D', true);
      if (c.path == PathState::kBothWriteProtected) pc.dos.Faults().SetWriteProtected('C', true);
    });
    app.Script().End(c.request);
    EXPECT_THROW(app.RunLoop(), EndedByRequest);
    app.rig.pc.dos.Faults().SetWriteProtected('C', false);
    app.rig.pc.dos.Faults().SetWriteProtected('D', false);

    const std::string written = c.written;
    const fs::path panel = driveD.Path(), startup = app.driveC.Path();
    const fs::path file = written.empty() ? fs::path() : (written[0] == 'P' ? panel : startup) / written.substr(2);
    std::size_t files = 0;
    for (const fs::path& folder : {panel, startup})
      for ([[maybe_unused]] const fs::directory_entry& entry : fs::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, (written.empty() ? 0u : 1u) + (c.savedOneExists ? 1u : 0u)) << "no scratch file is left";
    if (c.savedOneExists) {
      EXPECT_EQ(Bytes(panel / "SAVED001.LCF"), usersFile);
    }
    if (written.empty()) {
      EXPECT_EQ(app.rig.host.endingLine,
                c.path == PathState::kBothWriteProtected ? "tessalum: the changed font could not be saved; it is lost"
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

}  // namespace
}  // namespace tessalum
