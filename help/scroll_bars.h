// Moving the thumbs of the help window's scroll bars. The horizontal thumb follows hOffset within
// the longest line read so far; the vertical one moves only once the index is complete and the
// window has left the first page, as (nextLine - rows) × (rows - 2) / lastLine rows below its first
// position. Each thumb is redrawn only when its position changed; the bars are only a display.
#pragma once

#include "common/app_context.h"
#include "help/help_view.h"

namespace tessalum {

void RefreshScrollBars(AppContext& app, HelpView& view);

}  // namespace tessalum
