// What the terminal named by TERM offers, read from its terminfo entry once at start: its colour
// depth, whether it reports the mouse, the expanded strings frames are drawn with, and the bytes that
// switch the terminal into the program's modes and back (alternate screen, keypad mode, mouse
// reporting, cursor and pen, and the VGA palette on terminals that can change their colours and put
// them back).
#pragma once

#include <optional>
#include <string>

#include "platform/terminal/frame_encoder.h"
#include "platform/terminal/pc_colours.h"

namespace tessalum {

struct TerminalProfile {
  std::string name;
  ColourDepth depth = ColourDepth::kNone;
  bool mouse = false;
  bool vgaPalette = false;  // the terminal's basic colours are set to the VGA palette while it runs
  TerminalStrings strings;
  std::string enter;  // alternate screen, keypad mode, mouse reporting, palette
  std::string leave;  // mouse reporting off, palette, pen, cursor shown, keypad mode off, main screen
  std::string bellBytes;
};

// Sets up terminfo for the terminal on fd (term: its name, or nullptr for $TERM). Without a usable
// entry, nothing, and error says why.
std::optional<TerminalProfile> LoadTerminalProfile(const char* term, int fd, std::string& error);
// Frees the terminfo entry once everything wanted from it has been read.
void ReleaseTerminfo();

}  // namespace tessalum
