// The orphaned-group test: the parent first, then every member the process table shows.
#include "platform/terminal/process_group.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tessalum {

namespace {

// Whether parent, in another group of the same session, keeps the group from being orphaned.
bool LinksGroup(pid_t parent, pid_t group, pid_t session) {
  const pid_t parentGroup = getpgid(parent);
  return parentGroup >= 0 && parentGroup != group && getsid(parent) == session;
}

// The parent and group of a process, from /proc/PID/stat: the fields after the command name, which
// is in parentheses and may itself hold spaces and parentheses.
bool ParentAndGroup(const char* pid, pid_t& parent, pid_t& group) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%s/stat", pid);
  FILE* file = std::fopen(path, "re");
  if (file == nullptr) return false;
  char line[1024];
  const bool read = std::fgets(line, sizeof line, file) != nullptr;
  std::fclose(file);
  const char* close = read ? std::strrchr(line, ')') : nullptr;
  char state = 0;
  int parentNumber = 0, groupNumber = 0;
  if (close == nullptr || std::sscanf(close + 1, " %c %d %d", &state, &parentNumber, &groupNumber) != 3) return false;
  parent = parentNumber;
  group = groupNumber;
  return true;
}

}  // namespace

bool ProcessGroupOrphaned() {
  const pid_t group = getpgrp();
  const pid_t session = getsid(0);
  if (LinksGroup(getppid(), group, session)) return false;
  // Another member of the group may have such a parent. Without a process table to tell, the
  // group is taken to be one a stop can stop.
  DIR* processes = opendir("/proc");
  if (processes == nullptr) return false;
  bool orphaned = true;
  while (const dirent* entry = readdir(processes)) {
    if (entry->d_name[0] < '1' || entry->d_name[0] > '9') continue;
    pid_t parent = 0, memberGroup = 0;
    if (ParentAndGroup(entry->d_name, parent, memberGroup) && memberGroup == group &&
        LinksGroup(parent, group, session)) {
      orphaned = false;
      break;
    }
  }
  closedir(processes);
  return orphaned;
}

}  // namespace tessalum
