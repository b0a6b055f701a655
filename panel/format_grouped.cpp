// Grouped figures for the free-space value of the FILE panel.
#include "panel/format_grouped.h"

namespace tessalum {

std::string FormatGrouped(int32_t value) {
  // The magnitude in 64 bits, so that the most negative figure has one as well.
  int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
  std::string reversed;
  int digits = 0;
  do {
    if (digits > 0 && digits % 3 == 0) reversed += ',';
    reversed += static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    ++digits;
  } while (magnitude > 0);
  if (value < 0) reversed += '-';

  std::string text(reversed.rbegin(), reversed.rend());
  if (text.size() > kGroupedWidth) {
    text = text.substr(text.size() - kGroupedWidth);
    text[0] = '%';
  }
  return std::string(kGroupedWidth - text.size(), ' ') + text;
}

}  // namespace tessalum
