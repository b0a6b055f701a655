// The key strings of the current terminal's terminfo entry, as sequences for the input decoder, and
// whether the entry describes mouse reports. Sets up terminfo for the terminal on standard output
// when the curses screen has not done so yet; without a usable entry there are no sequences.
#pragma once

#include <vector>

#include "platform/terminal/input_decoder.h"

namespace tessalum {

std::vector<KeySequence> TerminfoKeySequences();
// Whether the entry names a mouse report (kmous): the mouse driver is then installed.
bool TerminfoHasMouse();

}  // namespace tessalum
