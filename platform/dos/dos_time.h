// DOS packed file dates and times (local time, two-second steps, 1980-2107) and Unix times.
#pragma once

#include <ctime>

#include "platform/dos/dos_find_data.h"

namespace tessalum {

// Times before 1980 give 1 January 1980, 00:00:00; times after 2107 the last second of 2107.
DosFileTime DosFileTimeFromUnix(std::time_t seconds);
std::time_t UnixFromDosFileTime(DosFileTime stamp);

}  // namespace tessalum
