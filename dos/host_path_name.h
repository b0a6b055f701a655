// The DOS name of a path of the machine's own file system, for a file named from outside the
// program (its command line): drive letter, colon and the backslashed 8.3 view of every component,
// an alias standing for a name that is not a valid 8.3 name. The name opens the same file through
// every other DOS service.
#pragma once

#include <string>

#include "dos/dos_services.h"

namespace tessalum {

// hostPath: absolute, or relative to the process's working directory. The empty text when no drive
// holds the path. Clears the error number.
std::string DosNameOfHostPath(DosServices& services, const std::string& hostPath);

// The other way: the machine's own path a DOS full name resolves to, whether or not it exists; the
// empty text when it names no drive. For telling the user, outside the program, where a file is.
std::string HostPathOfDosName(DosServices& services, const std::string& dosName);

}  // namespace tessalum
