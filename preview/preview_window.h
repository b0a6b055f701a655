// The preview window (F2): a text drawn in the font being built, over the whole screen in the style
// of the other windows (double frame in 0x30 with its title in 0x3F, a shadow one row below and two
// columns right). The text is typed in a field at the window's top with the line editor; Enter
// draws it again, Esc (or F2) closes the window and gives the screen back exactly as it was. The
// drawing on the grid stands for the character it was last recalled or saved as, so a change is
// seen among the other letters before it is stored. The mouse reports made while the window is up
// are consumed as it closes, as the other windows do.
#pragma once

#include <optional>
#include <string>

#include "common/app_context.h"
#include "font/font_store.h"

namespace tessalum {

// What the preview keeps between openings: the text last typed (empty: the stored characters in
// order, as many as the field holds).
struct PreviewState {
  std::string text;
};

// gridCharacter: the index 1-78 the grid's drawing was last recalled or saved as, if any.
void ShowPreview(AppContext& app, const FontStore& store, std::optional<int> gridCharacter, PreviewState& state);

}  // namespace tessalum
