// Keyboard services over the BIOS keyboard.
#include "console/keyboard.h"

namespace tessalum {

std::string ReadKeyNoWait(Console&) { return {}; }
std::string WaitKeyChar(Console&) { return std::string(1, '\0'); }
int16_t WaitKey(Console&) { return 0; }
void FlushKeyboard(Console&) {}

}  // namespace tessalum
