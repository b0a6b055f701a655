// The kernel's view of a Linux path, inside the frame of a DOS service.
#include "dos/host_path_name.h"

#include "dos/dos_call_guard.h"
#include "platform/dos/dos_host_paths.h"

namespace tessalum {

std::string DosNameOfHostPath(DosServices& services, const std::string& hostPath) {
  DosCallGuard guard(services);
  return DosHostPaths(guard.Kernel()).DosNameOf(hostPath).value_or(std::string());
}

std::string HostPathOfDosName(DosServices& services, const std::string& dosName) {
  DosCallGuard guard(services);
  return DosHostPaths(guard.Kernel()).HostPathOf(dosName).value_or(std::string());
}

}  // namespace tessalum
