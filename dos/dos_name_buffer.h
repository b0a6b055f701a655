// Turning a name into the zero-terminated form the DOS calls take, in the shared name buffer.
#pragma once

#include <string>

#include "dos/dos_services.h"

namespace tessalum {

// Copies name into the shared name buffer behind which it puts a zero byte. An empty name or one
// longer than 64 characters records error index 19 (number 64) and gives false.
bool ToDosName(DosServices& services, const std::string& name);

}  // namespace tessalum
