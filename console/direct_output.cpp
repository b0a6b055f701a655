// Text at the cursor and text windows, written straight into screen memory.
#include "console/direct_output.h"

namespace tessalum {

void PrintAtCursor(Console&, std::string_view, int16_t) {}
void PrintTextWindow(Console&, std::span<const std::string>, int16_t, int16_t, int16_t, int16_t) {}

}  // namespace tessalum
