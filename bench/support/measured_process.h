// Running another program to its end and measuring it from outside: its wall time and its page
// faults, as the kernel counts them for the finished process, and in a run of its own its peak
// resident memory, as GNU time reports it (a child started by posix_spawn shares the caller's
// memory until it starts the program, so its own peak would be the benchmark's). Standard input may
// come from a file; standard output is thrown away.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace tessalum::bench {

struct ProcessCost {
  bool ok = false;  // started and ended with status 0
  double seconds = 0;
  long pageFaults = 0;  // minor and major
};

inline ProcessCost MeasureProcess(const std::vector<std::string>& args, const std::string& input = "/dev/null") {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ProcessCost cost;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return cost;
  int status = 0;
  struct rusage usage {};
  wait4(pid, &status, 0, &usage);
  cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  cost.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  cost.pageFaults = usage.ru_minflt + usage.ru_majflt;
  return cost;
}

// The program's peak resident memory in kilobytes, run under /usr/bin/time; 0 when it failed (or,
// when any end is asked for, when it could not be run: a refusal is measured too).
enum class EndAsked { kSuccess,
                      kAny };
inline long PeakKilobytes(const std::vector<std::string>& args, const std::string& input = "/dev/null",
                          EndAsked end = EndAsked::kSuccess) {
  char report[] = "/tmp/tessalum-peak-XXXXXX";
  const int fd = mkstemp(report);
  if (fd < 0) return 0;
  close(fd);
  std::vector<std::string> timed = {"/usr/bin/time", "-f", "%M", "-o", report};
  timed.insert(timed.end(), args.begin(), args.end());
  long kilobytes = 0;
  if (MeasureProcess(timed, input).ok || end == EndAsked::kAny) {
    // The figure is the report's last line (a failed program's status line comes before it).
    std::ifstream in(report);
    for (std::string line; std::getline(in, line);) kilobytes = std::atol(line.c_str());
  }
  unlink(report);
  return kilobytes;
}

// Two programs measured in turns, the one going first changing each round, so that a drift of the
// machine falls on both alike: the total time and the highest peak of each.
struct PairedCost {
  double seconds[2] = {0, 0};
  long peakKilobytes[2] = {0, 0};
  long pageFaults[2] = {0, 0};
  int rounds = 0;
  bool ok = true;

  void Round(const std::vector<std::string>& first, const std::vector<std::string>& second,
             const std::string& input = "/dev/null") {
    for (int turn = 0; turn < 2; ++turn) {
      const int which = (turn + rounds) % 2;
      const std::vector<std::string>& args = which == 0 ? first : second;
      const ProcessCost cost = MeasureProcess(args, input);
      const long peak = PeakKilobytes(args, input);
      ok = ok && cost.ok && peak > 0;
      seconds[which] += cost.seconds;
      peakKilobytes[which] = std::max(peakKilobytes[which], peak);
      pageFaults[which] += cost.pageFaults;
    }
    ++rounds;
  }
};

}  // namespace tessalum::bench
