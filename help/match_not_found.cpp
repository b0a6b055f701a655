// The not-found message.
#include "help/match_not_found.h"

#include "help/help_message.h"

namespace tessalum {

void ShowMatchNotFound(AppContext& app) { ShowHelpMessage(app, {kMatchNotFound}); }

}  // namespace tessalum
