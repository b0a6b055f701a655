// Dispatch points of the panel operations. Those not wired in yet stay empty until their operation
// is part of the program, so a click there does nothing for now.
#include "shell/zone_operations.h"

#include "font/character_operations.h"
#include "font/character_strip.h"
#include "help/show_help.h"

namespace tessalum {

void ClickPathLabel(Program&) {}
void ClickFileNameLabel(Program&) {}
void ClickCharacterLabel(Program& program) { RedrawCharacterStrip(program, program.fontStore, -1); }
void ClickSaveCharacter(Program& program) { SaveCharacter(program, program.fontStore); }
void ClickRecallCharacter(Program& program) { RecallCharacter(program, program.fontStore); }
void ClickNewCharacter(Program& program) { NewCharacter(program); }
void ClickEraseCharacter(Program& program) { EraseCharacter(program, program.fontStore); }
void ClickSaveFile(Program&) {}
void ClickLoadFile(Program&) {}
void OpenHelp(Program& program) {
  ShowHelp(program, program.helpSearch, program.file.helpFilePath, kHelpWidth, kHelpRows, kHelpAttribute);
}

}  // namespace tessalum
