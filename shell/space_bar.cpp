// The Space-bar wait.
#include "shell/space_bar.h"

#include "console/keyboard.h"

namespace tessalum {

void WaitForSpaceBar(Console& console) {
  while (ReadKeyNoWait(console) != " ") {
  }
}

}  // namespace tessalum
