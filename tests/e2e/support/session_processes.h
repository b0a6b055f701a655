// A program's processes as /proc shows them: whether one is blocked writing, whether a process id
// still exists, and which processes still belong to a session (a program in a pseudo-terminal leads
// a session of its own, and every process it starts stays in that session unless it leaves it on
// purpose), for checks that nothing is left once it has ended.
#pragma once

#include <sys/types.h>

#include <vector>

namespace tessalum::e2e {

bool ProcessExists(pid_t pid);
// Whether the process is inside a write system call (blocked on a terminal that does not read).
bool BlockedInWrite(pid_t pid);
// The processes of the session led by `leader`, read from /proc.
std::vector<pid_t> SessionMembers(pid_t leader);

}  // namespace tessalum::e2e
