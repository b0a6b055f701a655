// Dispatch points of the panel operations. Not wired in yet: each body stays empty until its
// operation is part of the program, so a click there does nothing for now.
#include "shell/zone_operations.h"

namespace tessalum {

void ClickPathLabel(Program&) {}
void ClickFileNameLabel(Program&) {}
void ClickCharacterLabel(Program&) {}
void ClickSaveCharacter(Program&) {}
void ClickRecallCharacter(Program&) {}
void ClickNewCharacter(Program&) {}
void ClickEraseCharacter(Program&) {}
void ClickSaveFile(Program&) {}
void ClickLoadFile(Program&) {}
void OpenHelp(Program&) {}

}  // namespace tessalum
