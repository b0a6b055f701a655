// Which help text the viewer shows: TESSHELP.TXT of the start-up directory when it has one,
// otherwise the installed one in the data folder (so an installed editor started anywhere has its
// manual), otherwise the start-up directory's name again, for the viewer's "Help file not found.".
#pragma once

#include <string>

#include "shell/program.h"

namespace tessalum {

// The DOS full name of the help file to open.
std::string HelpFileToShow(Program& program);

}  // namespace tessalum
