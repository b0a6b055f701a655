// The commands of the real binary given names that are not regular files: each command ends at
// once with exit 1 and says which file is what, whatever the name is (a FIFO with or without a
// writer, a device, a socket, a folder, a dangling or looping link), and prints nothing on standard
// output. A termination signal while an output is being written (the write slowed by a preloaded
// fsync that waits) ends the command by that signal with the old output whole and no scratch file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/shared_tables.h"
#include "font/lcf_format.h"
#include "tests/e2e/short_named_folder.h"
#include "tests/e2e/support/pty_terminal.h"
#include "tests/support/non_regular_files.h"

extern char** environ;

namespace tessalum::e2e {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Long enough for a sanitized binary to start and end on a busy machine; a command waiting on a
// FIFO or a device never ends at all.
constexpr auto kPromptEnd = 1s;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string FontBytes() {
  FontStore store;
  store.Flag(1) = -1;
  store.Image(1)[2 * 16 + 3] = 0x07C9;
  SharedTables tables;
  FillLcfConstants(tables);
  const LcfBytes bytes = EncodeFontFile(tables.lcfHeader, store);
  return {bytes.begin(), bytes.end()};
}

struct CommandRun {
  std::optional<int> status;  // the exit code, 128 + a signal; nothing when it had to be killed
  std::string out;
  std::string err;
};

// Starts the binary with its outputs in files of the folder; environment entries are added.
pid_t Spawn(const fs::path& folder, const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {}) {
  std::vector<std::string> argv = {TessalumBinary()};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> argvPointers;
  for (std::string& a : argv) argvPointers.push_back(a.data());
  argvPointers.push_back(nullptr);
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) env.emplace_back(*entry);
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> envPointers;
  for (std::string& e : env) envPointers.push_back(e.data());
  envPointers.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, (folder / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, (folder / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The termination signals take their default course in the child, whatever the runner was
  // started with (a shell's background job ignores SIGINT, nohup SIGHUP), as a program started
  // from a terminal has them.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, signal);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0].c_str(), &actions, &attributes, argvPointers.data(), envPointers.data()) != 0)
    pid = -1;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

std::optional<int> WaitUntil(pid_t pid, Clock::time_point deadline) {
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (Clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(2ms);
  }
}

CommandRun RunWithin(const fs::path& folder, const std::vector<std::string>& args, std::chrono::milliseconds limit) {
  const auto start = Clock::now();
  const pid_t pid = Spawn(folder, args);
  CommandRun run;
  if (pid < 0) return run;
  run.status = WaitUntil(pid, start + limit);
  run.out = ReadAll(folder / "out.txt");
  run.err = ReadAll(folder / "err.txt");
  return run;
}

TEST(CommandLineHostileFiles, EveryCommandRefusesWhatIsNotARegularFileAtOnce) {
  ShortNamedFolder folder;
  const test::NonRegularFiles nonRegular(folder.Path().string());
  const std::string font = (folder.Path() / "FONT.LCF").string();
  std::ofstream(font, std::ios::binary) << FontBytes();
  const std::string flf = (folder.Path() / "font.flf").string();
  ASSERT_EQ(RunWithin(folder.Path(), {"export", font, "--flf", flf}, 10s).status, 0);
  for (const test::NonRegularName& entry : nonRegular.Names()) {
    const std::string input = nonRegular.Path(entry.name);
    const std::vector<std::vector<std::string>> commands = {
        {"render", input, "A"},
        {"info", input},
        {"export", input, "--tdf", (folder.Path() / "out.tdf").string()},
        {"import", input, (folder.Path() / "OUT.LCF").string()},
    };
    for (const std::vector<std::string>& command : commands) {
      SCOPED_TRACE(command[0] + " of a " + entry.label);
      const CommandRun run = RunWithin(folder.Path(), command, kPromptEnd);
      ASSERT_TRUE(run.status.has_value()) << "still running after " << kPromptEnd.count() << " s";
      EXPECT_EQ(*run.status, 1);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "tessalum: " + input + ": " + entry.problem + "\n");
    }
  }
  EXPECT_FALSE(fs::exists(folder.Path() / "out.tdf"));
  EXPECT_FALSE(fs::exists(folder.Path() / "OUT.LCF"));
}

// The folder of the preloaded library that makes fsync wait (built beside the test tools).
std::string SlowFsyncLibrary() { return TestTool("libslow_fsync.so"); }

std::vector<std::string> ScratchFiles(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(".tessalum-")) found.push_back(entry.path().filename());
  return found;
}

TEST(CommandLineHostileFiles, SignalsDuringASlowWriteLeaveNoScratchFile) {
  ASSERT_TRUE(fs::exists(SlowFsyncLibrary())) << SlowFsyncLibrary();
  ShortNamedFolder folder;
  const std::string font = (folder.Path() / "FONT.LCF").string();
  std::ofstream(font, std::ios::binary) << FontBytes();
  const std::string flf = (folder.Path() / "font.flf").string();
  ASSERT_EQ(RunWithin(folder.Path(), {"export", font, "--flf", flf}, 10s).status, 0);
  const fs::path outputs = folder.Folder("OUT");
  std::ofstream(outputs / "OLD.LCF", std::ios::binary) << "old font";
  std::ofstream(outputs / "old.tdf", std::ios::binary) << "old tdf";
  const std::vector<std::vector<std::string>> commands = {
      {"import", flf, (outputs / "NEW.LCF").string()},
      {"import", flf, (outputs / "OLD.LCF").string(), "--force"},
      {"export", font, "--tdf", (outputs / "old.tdf").string(), "--force"},
  };
  const fs::path mark = folder.Path() / "in-fsync";
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::vector<std::string> env = {
      "LD_PRELOAD=" + SlowFsyncLibrary(), "TESSALUM_SLOW_FSYNC_MARK=" + mark.string(),
      // The preloaded library comes before the sanitizer's runtime in the list of libraries.
      std::string("ASAN_OPTIONS=") + (asan != nullptr ? std::string(asan) + ":" : "") + "verify_asan_link_order=0"};
  rlimit noCore{0, 0};
  ASSERT_EQ(setrlimit(RLIMIT_CORE, &noCore), 0);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM, SIGXFSZ, SIGXCPU,
                     SIGVTALRM, SIGPROF, SIGPOLL, SIGSTKFLT, SIGPWR, SIGTRAP, SIGRTMIN, SIGRTMAX}) {
    for (const std::vector<std::string>& command : commands) {
      SCOPED_TRACE(command[0] + " " + command.back() + " ended by signal " + std::to_string(signal));
      fs::remove(mark);
      const pid_t pid = Spawn(folder.Path(), command, env);
      ASSERT_GT(pid, 0);
      const auto deadline = Clock::now() + 10s;
      while (!fs::exists(mark) && Clock::now() < deadline) std::this_thread::sleep_for(2ms);
      ASSERT_TRUE(fs::exists(mark)) << ReadAll(folder.Path() / "err.txt");
      EXPECT_EQ(ScratchFiles(outputs).size(), 1u) << "the write is under way";
      kill(pid, signal);
      EXPECT_EQ(WaitUntil(pid, Clock::now() + 10s), 128 + signal);
      EXPECT_EQ(ScratchFiles(outputs), std::vector<std::string>{});
      EXPECT_FALSE(fs::exists(outputs / "NEW.LCF"));
      EXPECT_EQ(ReadAll(outputs / "OLD.LCF"), "old font");
      EXPECT_EQ(ReadAll(outputs / "old.tdf"), "old tdf");
    }
  }
}

}  // namespace
}  // namespace tessalum::e2e
