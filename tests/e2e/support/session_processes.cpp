// Processes and sessions read from /proc.
#include "tests/e2e/support/session_processes.h"

#include <signal.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace tessalum::e2e {

namespace {

// The session field of /proc/<pid>/stat: the sixth, counted after the command name, which is in
// parentheses and may itself hold spaces and parentheses.
std::optional<pid_t> SessionOf(const std::filesystem::path& stat) {
  std::ifstream file(stat);
  std::string line;
  if (!std::getline(file, line)) return std::nullopt;
  const size_t close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(close + 1));
  std::string state;
  long parent = 0, group = 0, session = 0;
  if (!(fields >> state >> parent >> group >> session)) return std::nullopt;
  return static_cast<pid_t>(session);
}

}  // namespace

bool ProcessExists(pid_t pid) { return pid > 0 && (kill(pid, 0) == 0 || errno != ESRCH); }

bool BlockedInWrite(pid_t pid) {
  // The first field of /proc/<pid>/syscall is the number of the call the process is blocked in.
  std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
  long number = -1;
  return static_cast<bool>(file >> number) && number == SYS_write;
}

std::vector<pid_t> SessionMembers(pid_t leader) {
  std::vector<pid_t> members;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    if (SessionOf(entry.path() / "stat") == leader) members.push_back(static_cast<pid_t>(std::atol(name.c_str())));
  }
  return members;
}

}  // namespace tessalum::e2e
