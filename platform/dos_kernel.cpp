// The DOS kernel stand-in: calls not yet answered fail as an invalid function.
#include "platform/dos_kernel.h"

namespace tessalum {

// Gives fixed answers to DOS calls: most services add one to callCount_ and return the
// invalid-function error from NotYet, leaving their arguments untouched. The critical-error vector
// is real state, stored by one call and read back by another. The configuration calls and
// OpenHandleCount do not count as DOS calls.
class DosDriveMap {};
class DosHandleTable {};

namespace {
DosResult NotYet() { return DosResult::Error(dos_code::kInvalidFunction); }
}  // namespace

DosKernel::DosKernel() = default;
// Defined after the two classes above because a unique_ptr cannot destroy an incomplete type.
DosKernel::~DosKernel() = default;
// Accepts any drive number without storing it, so CurrentDrive still answers 2, which is C:.
DosResult DosKernel::SelectDrive(uint8_t) { ++callCount_; return DosResult::Ok(26); }
uint8_t DosKernel::CurrentDrive() { ++callCount_; return 2; }
// Reading or replacing the vector counts as a call too, so CallCount rises even when no other
// service runs.
CriticalErrorVector DosKernel::GetCriticalErrorVector() { ++callCount_; return criticalVector_; }
void DosKernel::SetCriticalErrorVector(CriticalErrorVector vector) { ++callCount_; criticalVector_ = std::move(vector); }
// The default result carries sectorsPerCluster 0xFFFF, so every drive is reported as invalid.
DosFreeSpace DosKernel::FreeSpace(uint8_t) { ++callCount_; return {}; }
DosResult DosKernel::ChangeDirectory(const char*) { ++callCount_; return NotYet(); }
DosResult DosKernel::Create(const char*, uint16_t) { ++callCount_; return NotYet(); }
DosResult DosKernel::Open(const char*, uint8_t) { ++callCount_; return NotYet(); }
DosResult DosKernel::Close(uint16_t) { ++callCount_; return NotYet(); }
// The buffer is not written, so its contents mean nothing once carry is set.
DosResult DosKernel::Read(uint16_t, void*, uint16_t) { ++callCount_; return NotYet(); }
DosResult DosKernel::Write(uint16_t, const void*, uint16_t) { ++callCount_; return NotYet(); }
DosResult DosKernel::Delete(const char*) { ++callCount_; return NotYet(); }
DosResult DosKernel::Seek(uint16_t, uint8_t, int32_t) { ++callCount_; return NotYet(); }
DosResult DosKernel::GetAttributes(const char*) { ++callCount_; return NotYet(); }
DosResult DosKernel::GetCurrentDirectory(uint8_t, std::string&) { ++callCount_; return NotYet(); }
// The search record stays as the caller left it.
DosResult DosKernel::FindFirst(const char*, uint16_t, DosFindData&) { ++callCount_; return NotYet(); }
DosResult DosKernel::FindNext(DosFindData&) { ++callCount_; return NotYet(); }
DosResult DosKernel::GetFileTime(uint16_t, DosFileTime&) { ++callCount_; return NotYet(); }
DosResult DosKernel::SetFileTime(uint16_t, DosFileTime) { ++callCount_; return NotYet(); }
void DosKernel::MapDrive(char, const std::string&) {}
void DosKernel::UnmapDrive(char) {}
void DosKernel::SetNotReady(char, bool) {}
void DosKernel::SetWriteProtected(char, bool) {}
void DosKernel::SetDiskFullAfter(char, std::optional<uint64_t>) {}
void DosKernel::SetGeneralFailure(char, bool) {}
void DosKernel::InjectFault(const DosFault& fault) { faults_.push_back(fault); }
void DosKernel::SetFollowWorkingDirectory(bool) {}
std::optional<std::string> DosKernel::HostPath(const std::string&) { return std::nullopt; }
// Zero matches the calls above, since neither Create nor Open hands out a handle.
std::size_t DosKernel::OpenHandleCount() const { return 0; }

}  // namespace tessalum
