// Whether the process's group is orphaned: no member has a parent in another group of the same
// session, so no shell is there to continue it. The kernel discards a stop signal for such a group
// (a program started directly in a terminal window or a multiplexer's pane), so a suspend request
// there must change nothing.
#pragma once

namespace tessalum {

bool ProcessGroupOrphaned();

}  // namespace tessalum
