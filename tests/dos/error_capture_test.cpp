// The DOS error number: its two tables, its accessors, the call guard that clears it and puts the
// critical-error vector back, and the critical-error handler with its extended-error refinements.
#include <string>
#include <vector>

#include "dos/dos_call_guard.h"
#include "dos/dos_error.h"
#include "dos/file_operations.h"
#include "dos/file_reading.h"
#include "tests/dos/dos_fixture.h"

namespace tessalum::test {
namespace {

TEST(DosErrorTables, MainTableByIndex) {
  const std::vector<std::pair<uint16_t, uint16_t>> cases = {
      {0, 0}, {1, 127}, {2, 53}, {3, 76}, {4, 78}, {5, 75}, {6, 52}, {7, 127}, {14, 127}, {15, 77}, {16, 75}, {17, 74}, {18, 53}, {19, 64}, {20, 58}, {21, 61}, {22, 67}, {23, 62}, {24, 80}, {25, 81}, {26, 82}, {27, 83}, {28, 84}, {29, 73}, {30, 85}, {31, 86}, {32, 87}, {33, 127}, {40, 127}, {0xFFFF, 127}};
  for (const auto& [index, number] : cases) EXPECT_EQ(MainTableNumber(index), number) << "index " << index;
}

TEST(DosErrorTables, CriticalTableByCode) {
  const std::vector<std::pair<uint16_t, uint16_t>> cases = {
      {0, 70}, {1, 68}, {2, 71}, {3, 57}, {4, 57}, {5, 57}, {6, 57}, {7, 72}, {8, 57}, {9, 27}, {10, 25}, {11, 57}, {12, 57}, {13, 127}, {200, 127}};
  for (const auto& [code, number] : cases) EXPECT_EQ(CriticalTableNumber(code), number) << "code " << code;
}

TEST_F(DosTest, AccessorsAndEveryServiceStartsClear) {
  const uint16_t fourteen = 14;
  SetErrorNumber(dos, fourteen);
  EXPECT_EQ(GetErrorNumber(dos), 14);
  EXPECT_TRUE(ErrorOccurred(dos));

  EXPECT_FALSE(FileExists(dos, Name("NODIR\\A.TXT")));
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kPathNotFound);
  folder.Write("A.TXT", "a");
  EXPECT_TRUE(FileExists(dos, Name("A.TXT")));
  EXPECT_EQ(GetErrorNumber(dos), 0);
  EXPECT_FALSE(ErrorOccurred(dos));
}

// A DOS error code of 40 and anything from 33 up read as 127, through a real failing call.
TEST_F(DosTest, HighDosCodesGive127) {
  for (uint16_t code : {33, 40, 255}) {
    rig.pc.dos.Faults().InjectFault({0x3B, code, 0, std::nullopt});
    ChangeDirectory(dos, Name(""));
    EXPECT_EQ(GetErrorNumber(dos), 127) << code;
  }
}

struct CriticalCase {
  const char* label;
  uint8_t criticalCode;
  uint16_t extendedCode;
  uint16_t version;
  uint16_t number;
};

// The handler's number: the extended error tells sharing and lock violations apart from DOS 3 on;
// otherwise the critical table decides.
TEST_F(DosTest, CriticalErrorHandlerNumbers) {
  const std::vector<CriticalCase> cases = {
      {"WriteProtected", 0, 0, 5, 70},
      {"NotReady", 2, 0, 5, 71},
      {"GeneralFailure", 12, 0, 5, 57},
      {"UnknownMedia", 7, 0, 5, 72},
      {"SharingViolation", 12, 32, 5, 86},
      {"LockViolation", 12, 33, 5, 85},
      {"SharingBeforeDos3", 12, 32, 2, 57},
      {"OtherCode", 20, 0, 5, 127},
  };
  folder.Write("A.TXT", "a");
  for (const CriticalCase& test : cases) {
    SCOPED_TRACE(test.label);
    rig.pc.dos.SetVersion(test.version);
    rig.pc.dos.Faults().InjectFault({0x3D, 0, test.extendedCode, test.criticalCode});
    int16_t handle = 0;
    handle = OpenFile(dos, Name("A.TXT"), OpenAccess::kRead);
    EXPECT_EQ(handle, -1);
    EXPECT_EQ(GetErrorNumber(dos), test.number);
    EXPECT_EQ(rig.pc.dos.OpenHandleCount(), 0u);
  }
}

// The program's handler is in place only while a service runs: the system's own vector never sees
// a critical error of a service, and is back in place afterwards.
TEST_F(DosTest, GuardInstallsAndRestoresTheCriticalVector) {
  int systemCalls = 0;
  auto systemHandler = [&systemCalls](const CriticalError&) {
    ++systemCalls;
    return CriticalAction::kFail;
  };
  const CriticalErrorVector system = CriticalErrorVector::Of(systemHandler);
  rig.pc.dos.SetCriticalErrorVector(system);
  rig.pc.dos.Faults().SetNotReady('D', true);
  EXPECT_FALSE(FileExists(dos, Name("A.TXT")));
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kDriveNotReady);
  EXPECT_EQ(systemCalls, 0);

  EXPECT_EQ(rig.pc.dos.GetCriticalErrorVector(), system);
  EXPECT_EQ(dos.criticalFlag, 0);
}

// A critical error ends the service at once: nothing after the failing call runs.
TEST_F(DosTest, CriticalErrorAbandonsTheRestOfTheService) {
  folder.Write("SRC.TXT", "data");
  rig.pc.dos.Faults().InjectFault({0x57, 0, 0, critical_code::kGeneralFailure});  // the source's time stamp
  EXPECT_EQ(CopyFile(dos, Name("SRC.TXT"), Name("DST.TXT"), 100), CopyStage::kSource);
  EXPECT_EQ(GetErrorNumber(dos), 57);
  EXPECT_FALSE(folder.Exists("DST.TXT"));
  EXPECT_EQ(rig.pc.dos.OpenHandleCount(), 0u);
}

}  // namespace
}  // namespace tessalum::test
