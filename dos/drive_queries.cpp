// Free space, current drive, drive existence and current directory queries.
#include "dos/drive_queries.h"

#include "dos/dos_call_guard.h"
#include "dos/dos_error.h"

namespace tessalum {

namespace {

// The drive text's letter with codes from 97 up taken as capitals.
uint8_t DriveLetter(const std::string& drive) {
  // The text must not be empty, since front() needs a character; both callers test for that first.
  // Only the first character counts, so "c:" and "C" name the same drive.
  const auto letter = static_cast<uint8_t>(drive.front());
  return letter >= 97 ? static_cast<uint8_t>(letter - 32) : letter;
}

// 0 for the current drive, else A = 1.
uint8_t DriveNumber(const std::string& drive) {
  // "C" is 67 - 64 = 3 here, whereas DriveExists counts from A = 0 and gets 2.
  return drive.empty() ? 0 : static_cast<uint8_t>(DriveLetter(drive) - 64);
}

}  // namespace

int32_t FreeDiskBytes(DosServices& services, const std::string& drive) {
  DosCallGuard guard(services);
  return guard.Run<int32_t>(0, [&]() -> int32_t {
    const DosFreeSpace space = guard.Call([&](DosKernel& dos) { return dos.FreeSpace(DriveNumber(drive)); });
    // The answer is not a DosResult, so Call cannot record this failure and the body does it.
    if (space.sectorsPerCluster == 0xFFFF) {
      guard.Record(dos_code::kInvalidDrive);
      return 0;
    }
    // Bytes per cluster in 16 bits, times the clusters as an unsigned 16 x 16 product.
    const auto clusterBytes =
        static_cast<uint16_t>(static_cast<uint32_t>(space.sectorsPerCluster) * space.bytesPerSector);
    return static_cast<int32_t>(static_cast<uint32_t>(clusterBytes) * space.availableClusters);
  });
}

char CurrentDriveLetter(DosServices& services) {
  DosCallGuard guard(services);
  return static_cast<char>(65 + guard.Call([](DosKernel& dos) { return dos.CurrentDrive(); }));
}

bool DriveExists(DosServices& services, const std::string& drive) {
  DosCallGuard guard(services);
  if (drive.empty()) return false;
  const auto wanted = static_cast<uint8_t>(DriveLetter(drive) - 65);
  const uint8_t remembered = guard.Call([](DosKernel& dos) { return dos.CurrentDrive(); });
  // The drive read back next decides, not this call's answer. Passing false keeps a failed select
  // from being recorded through the main table.
  guard.Call([&](DosKernel& dos) { return dos.SelectDrive(wanted); }, false);
  const uint8_t now = guard.Call([](DosKernel& dos) { return dos.CurrentDrive(); });
  // With no Run body around these calls, a critical error makes Call return instead of throwing,
  // so this step, which selects the remembered drive again, is still reached after a failed probe.
  guard.Call([&](DosKernel& dos) { return dos.SelectDrive(remembered); }, false);
  return now == wanted;
}

std::string CurrentDirectory(DosServices& services, const std::string& drive) {
  DosCallGuard guard(services);
  return guard.Run<std::string>({}, [&]() -> std::string {
    std::string directory;
    const DosResult asked =
        guard.Call([&](DosKernel& dos) { return dos.GetCurrentDirectory(DriveNumber(drive), directory); });
    if (asked.carry) return {};
    // A successful answer has at least the backslash, so an empty string tells the caller of a
    // failure.
    return "\\" + directory;
  });
}

}  // namespace tessalum
