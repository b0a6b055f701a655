// Dispatch points of the panel operations: each hands the program-wide values its operation takes.
#include "shell/zone_operations.h"

#include "characters/character_operations.h"
#include "characters/character_strip.h"
#include "common/notice.h"
#include "help/show_help.h"
#include "preview/preview_window.h"
#include "panel/file_name_entry.h"
#include "panel/font_file_loading.h"
#include "panel/font_file_saving.h"
#include "panel/path_entry.h"
#include "shell/grid_steps.h"
#include "shell/help_file_choice.h"

namespace tessalum {

namespace {

// True when nothing unsaved would be lost, or the user answered Yes to the question of that code.
bool MayDiscardFont(Program& program, NoticeCode question) {
  if (!program.savedFont.Changed(program.fontStore)) return true;
  return ShowNotice(program, question);
}

}  // namespace

void ClickPathLabel(Program& program) {
  ChangePath(program);
}
void ClickFileNameLabel(Program& program) { EnterFileName(program); }
void ClickCharacterLabel(Program& program) { RedrawCharacterStrip(program, program.fontStore, StripPage::kNext); }
void ClickSaveCharacter(Program& program) {
  if (const std::optional<int> stored = SaveCharacter(program, program.fontStore)) program.gridCharacter = stored;
}
void ClickRecallCharacter(Program& program) {
  RunAsGridStep(program, [&program] {
    if (const std::optional<int> recalled = RecallCharacter(program, program.fontStore))
      program.gridCharacter = recalled;
  });
}
void ClickNewCharacter(Program& program) {
  RunAsGridStep(program, [&program] { NewCharacter(program); });
  program.gridCharacter.reset();
}
void ClickEraseCharacter(Program& program) { EraseCharacter(program, program.fontStore); }
void ClickSaveFile(Program& program) {
  SaveFontFile(program, program.fontStore, program.savedFont);
}
void ClickLoadFile(Program& program) {
  if (!MayDiscardFont(program, NoticeCode::kLoadDiscards)) return;
  // The blanking of the grid after a load is a step of its own.
  RunAsGridStep(program, [&program] {
    if (!LoadFontFile(program, program.fontStore)) return;
    program.savedFont.Keep(program.fontStore);
    program.gridCharacter.reset();
  });
}
bool RequestQuit(Program& program) { return MayDiscardFont(program, NoticeCode::kQuitDiscards); }
void OpenPreview(Program& program) {
  ShowPreview(program, program.fontStore, program.gridCharacter, program.preview);
}
void OpenHelp(Program& program) {
  ShowHelp(program, program.helpSearch, HelpFileToShow(program), kHelpWidth, kHelpRows, kHelpAttribute);
}

}  // namespace tessalum
