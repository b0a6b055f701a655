// Conversion between Unix times and DOS packed dates and times, in local time.
#include "platform/dos/dos_time.h"

namespace tessalum {

// Packs local time into two 16-bit DOS words and back, so both directions depend on the process's
// time zone.
DosFileTime DosFileTimeFromUnix(std::time_t seconds) {
  std::tm local{};
  localtime_r(&seconds, &local);
  int year = local.tm_year + 1900;
  if (year < 1980) return DosFileTime{0, (1 << 5) | 1};
  if (year > 2107) return DosFileTime{(23 << 11) | (59 << 5) | 29, (127 << 9) | (12 << 5) | 31};
  DosFileTime stamp;
  // 13:45:31 packs as 13, 45 and 15, giving 28079; it unpacks as 13:45:30.
  stamp.time = static_cast<uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
  stamp.date = static_cast<uint16_t>(((year - 1980) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
  return stamp;
}

std::time_t UnixFromDosFileTime(DosFileTime stamp) {
  std::tm local{};
  local.tm_year = (stamp.date >> 9) + 80;
  local.tm_mon = ((stamp.date >> 5) & 0x0F) - 1;
  local.tm_mday = stamp.date & 0x1F;
  local.tm_hour = stamp.time >> 11;
  local.tm_min = (stamp.time >> 5) & 0x3F;
  local.tm_sec = (stamp.time & 0x1F) * 2;
  // Lets mktime decide whether summer time applies; 0 would shift summer stamps by an hour.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

}  // namespace tessalum
