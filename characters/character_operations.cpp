// Save, Recall, New and Erase: prompt, pick, act on the slot, put the bar and the strip back. The
// edit grid is hot zone 2's rectangle on the screen; the store copies its cells row by row.
#include "characters/character_operations.h"

#include <optional>

#include "characters/character_picker.h"
#include "characters/character_prompt.h"
#include "characters/character_strip.h"
#include "common/notice.h"
#include "console/delay.h"
#include "console/frames.h"
#include "console/mouse.h"
#include "console/rect_save.h"

namespace tessalum {

namespace {

const WindowRect& EditGrid(const AppContext& app) { return app.tables.zoneTable[zone::kEditGrid]; }

// The slot's image is taken from the screen, so whatever the edit grid shows at this moment
// becomes the character. The pointer is hidden first so that it cannot be copied along with the
// cells.
void StoreGrid(AppContext& app, FontStore& store, int16_t index) {
  const WindowRect& grid = EditGrid(app);
  HideMouse(app.console);
  SaveRect(app.console, grid.top, grid.left, grid.bottom, grid.right, store.Image(index));
  ShowMouse(app.console);
}

// The reverse of StoreGrid: it uses the same rectangle, so the image goes back in the shape it was
// saved in.
void ShowGrid(AppContext& app, const FontStore& store, int16_t index) {
  const WindowRect& grid = EditGrid(app);
  HideMouse(app.console);
  RestoreRect(app.console, grid.top, grid.left, grid.bottom, grid.right, store.Image(index));
  ShowMouse(app.console);
}

void NoticeNotSaved(AppContext& app) {
  ShowNotice(app, NoticeCode::kCharacterNotSaved);
}

void EndCharacterOperation(AppContext& app, const FontStore& store) {
  RestoreCharacterButtonBar(app);
  RedrawCharacterStrip(app, store, StripPage::kSame);
}

}  // namespace

std::optional<int> SaveCharacter(AppContext& app, FontStore& store) {
  ShowCharacterPrompt(app, CharacterPrompt::kSave);
  std::optional<int> stored;
  if (const std::optional<int16_t> index = PickCharacter(app)) {
    // A free slot is taken without a question. For a slot in use the notice's answer decides, and
    // a refusal leaves the old character in place and the result empty.
    if (!store.Stored(*index) || ShowNotice(app, NoticeCode::kCharacterExists)) {
      store.SetStored(*index, true);
      StoreGrid(app, store, *index);
      stored = *index;
    }
  }
  // Reached after a cancelled pick too, because the prompt has to give way to the button bar on
  // every path.
  EndCharacterOperation(app, store);
  return stored;
}

// The result is empty both for a cancelled pick and for a free slot; only the free slot brings up
// a notice.
std::optional<int> RecallCharacter(AppContext& app, const FontStore& store) {
  ShowCharacterPrompt(app, CharacterPrompt::kRecall);
  std::optional<int> recalled;
  if (const std::optional<int16_t> index = PickCharacter(app)) {
    if (store.Stored(*index)) {
      ShowGrid(app, store, *index);
      recalled = *index;
    } else {
      NoticeNotSaved(app);
    }
  }
  EndCharacterOperation(app, store);
  return recalled;
}

void EraseCharacter(AppContext& app, FontStore& store) {
  ShowCharacterPrompt(app, CharacterPrompt::kErase);
  if (const std::optional<int16_t> index = PickCharacter(app)) {
    if (store.Stored(*index)) {
      // Only the mark is cleared here, not the image; Recall tests that mark, so it then refuses
      // the slot.
      store.SetStored(*index, false);
    } else {
      NoticeNotSaved(app);
    }
  }
  EndCharacterOperation(app, store);
}

// Blanks the grid on the screen without touching the store, so only the bar is put back and the
// strip is not redrawn.
void NewCharacter(AppContext& app) {
  ShowCharacterPrompt(app, CharacterPrompt::kNew);
  const WindowRect& grid = EditGrid(app);
  HideMouse(app.console);
  BlankRect(app.console, grid.top, grid.left, grid.bottom, grid.right, kBlankGridAttribute);
  // Nothing here waits for a pick, so this pause is what keeps the prompt readable before the bar
  // replaces it.
  Delay(app.console, kNewCharacterDelay);
  RestoreCharacterButtonBar(app);
  ShowMouse(app.console);
}

}  // namespace tessalum
