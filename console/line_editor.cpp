// The line editor over screen memory.
#include "console/line_editor.h"

namespace tessalum {

void EditLine(Console&, std::string&, int16_t&, int16_t& mode, int16_t, int16_t, int16_t, int16_t,
              int16_t, int16_t) {
  mode = 13;
}

}  // namespace tessalum
