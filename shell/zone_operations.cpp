// Dispatch points of the panel operations. Those not wired in yet stay empty until their operation
// is part of the program, so a click there does nothing for now.
#include "shell/zone_operations.h"

#include "font/character_operations.h"
#include "font/character_strip.h"
#include "font/font_file_loading.h"
#include "font/font_file_saving.h"
#include "panel/file_name_entry.h"
#include "panel/path_entry.h"

namespace tessalum {

void ClickPathLabel(Program& program) {
  ChangePath(program, program.file.currentPath, program.file.freeBytes);
}
void ClickFileNameLabel(Program& program) { EnterFileName(program, program.file.currentFileName); }
void ClickCharacterLabel(Program& program) { RedrawCharacterStrip(program, program.fontStore, -1); }
void ClickSaveCharacter(Program& program) { SaveCharacter(program, program.fontStore); }
void ClickRecallCharacter(Program& program) { RecallCharacter(program, program.fontStore); }
void ClickNewCharacter(Program& program) { NewCharacter(program); }
void ClickEraseCharacter(Program& program) { EraseCharacter(program, program.fontStore); }
void ClickSaveFile(Program& program) { SaveFontFile(program, program.fontStore); }
void ClickLoadFile(Program& program) { LoadFontFile(program, program.fontStore); }
void OpenHelp(Program&) {}

}  // namespace tessalum
