// Dispatch points of the panel operations: each hands the program-wide values its operation takes.
#include "shell/zone_operations.h"

#include "font/character_operations.h"
#include "font/character_strip.h"
#include "font/font_file_loading.h"
#include "font/font_file_saving.h"
#include "help/show_help.h"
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
void OpenHelp(Program& program) {
  ShowHelp(program, program.helpSearch, program.file.helpFilePath, kHelpWidth, kHelpRows, kHelpAttribute);
}

}  // namespace tessalum
