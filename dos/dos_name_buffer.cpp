// ToDosName: the shared name buffer is filled with the name and a zero byte.
#include "dos/dos_name_buffer.h"

#include <algorithm>

#include "dos/dos_error.h"

namespace tessalum {

bool ToDosName(DosServices& services, const std::string& name) {
  if (name.empty() || name.size() > kDosNameLimit) {
    RecordErrorIndex(services, dos_index::kBadName);
    return false;
  }
  std::copy(name.begin(), name.end(), services.nameBuffer.begin());
  services.nameBuffer[name.size()] = '\0';
  return true;
}

}  // namespace tessalum
