// The operations a left click on a panel label or button (and a right click, F1 or [Help]) runs
// that belong to the font store, the font files, the path and file-name fields and the help viewer.
// Each is one dispatch point of the main loop and says which operation it runs. A successful load or
// save makes the store the saved font; quitting and loading ask first when the font is changed.
#pragma once

#include "shell/program.h"

namespace tessalum {

void ClickPathLabel(Program& program);        // zone 4: ChangePath
void ClickFileNameLabel(Program& program);    // zone 5: EnterFileName
void ClickCharacterLabel(Program& program);   // zone 6: RedrawCharacterStrip, next page
void ClickSaveCharacter(Program& program);    // zone 33: SaveCharacter
void ClickRecallCharacter(Program& program);  // zone 34: RecallCharacter
void ClickNewCharacter(Program& program);     // zone 35: NewCharacter
void ClickEraseCharacter(Program& program);   // zone 36: EraseCharacter
void ClickSaveFile(Program& program);         // zone 37: SaveFontFile (path, file name, freeBytes)
void ClickLoadFile(Program& program);         // zone 38: LoadFontFile (path, file name)
// Zone 40 and Alt+X: true when the program is to end, which with a changed font takes a Yes.
bool RequestQuit(Program& program);
// Right button, zone 39, F1: ShowHelp (helpFilePath, 68, 15, 0x70).
void OpenHelp(Program& program);
void OpenPreview(Program& program);

}  // namespace tessalum
