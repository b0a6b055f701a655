// Formatted number output.
#include "console/formatted_number.h"

namespace tessalum {

void PrintFormatted(Console&, std::string_view, std::string_view, int16_t, int16_t, int16_t, int16_t,
                    int16_t) {}

}  // namespace tessalum
