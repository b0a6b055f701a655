// Questions about drives: free space, the current drive letter, whether a drive exists and a drive's
// current directory. A drive text's first character is the drive letter (codes from 97 up are taken
// as capitals); an empty text means the current drive.
#pragma once

#include <cstdint>
#include <string>

#include "dos/dos_services.h"

namespace tessalum {

// Free bytes of the drive, 0 on failure (77 for a drive that does not exist, a critical-error number
// for a drive that cannot be read).
int32_t FreeDiskBytes(DosServices& services, const std::string& drive);

// Character code of the current drive letter ('A' = 65). Clears the error number.
char CurrentDriveLetter(DosServices& services);

// Whether the drive can be selected; an empty text gives false. The current drive is the same
// before and after; no disk is read. Clears the error number.
bool DriveExists(DosServices& services, const std::string& drive);

// "\" followed by the drive's current directory ("\" alone at a root), or the empty text on failure.
std::string CurrentDirectory(DosServices& services, const std::string& drive);

}  // namespace tessalum
