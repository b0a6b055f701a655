// The one program-wide flag of the pop-up background save: true while a saved area waits to be
// restored. Pop-ups are never nested, so one flag serves them all.
#pragma once

namespace tessalum {

struct PopupState {
  bool popupSaved = false;
};

}  // namespace tessalum
