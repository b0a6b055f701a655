// The terminal session and its writes over a pseudo-terminal pair whose other side this test holds:
// a terminal that has stopped reading takes only what fits within the write's time limit and keeps
// its descriptor blocking afterwards, a terminal that has gone away is noticed on output alone, and
// the emergency restore a signal starts finishes even when another termination request comes while
// it waits for the terminal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/terminal/bounded_write.h"
#include "platform/terminal/terminal_session.h"
#include "platform/terminal/terminal_signals.h"

namespace tessalum {
namespace {

// Both ends of a pseudo-terminal; the subordinate end is never this process's controlling terminal.
class PtyPair {
 public:
  PtyPair() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    const char* name = ptsname(master_);
    if (name != nullptr) terminal_ = open(name, O_RDWR | O_NOCTTY);
  }
  ~PtyPair() {
    CloseMaster();
    if (terminal_ >= 0) close(terminal_);
  }
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  bool Open() const { return master_ >= 0 && terminal_ >= 0; }
  int Master() const { return master_; }
  int Terminal() const { return terminal_; }
  void CloseMaster() {
    if (master_ >= 0) close(master_);
    master_ = -1;
  }

 private:
  int master_ = -1;
  int terminal_ = -1;
};

TEST(BoundedWrite, TerminalThatReadsNothingTakesWhatFitsAndStaysBlocking) {
  PtyPair pty;
  ASSERT_TRUE(pty.Open());
  const int flags = fcntl(pty.Terminal(), F_GETFL);
  const std::string flood(1 << 20, 'x');
  const size_t written = WriteWithin(pty.Terminal(), flood.data(), flood.size(), 20'000'000);
  EXPECT_GT(written, 0u);
  EXPECT_LT(written, flood.size());
  EXPECT_EQ(fcntl(pty.Terminal(), F_GETFL), flags);
}

TEST(BoundedWrite, GoneTerminalTakesNothing) {
  PtyPair pty;
  ASSERT_TRUE(pty.Open());
  pty.CloseMaster();
  EXPECT_EQ(WriteWithin(pty.Terminal(), "abc", 3, 20'000'000), 0u);
}

TEST(TerminalSession, TerminalGoneIsNoticedOnOutput) {
  PtyPair pty;
  ASSERT_TRUE(pty.Open());
  std::string error;
  std::unique_ptr<TerminalSession> session =
      TerminalSession::Open(pty.Terminal(), pty.Terminal(), "xterm-256color", error);
  ASSERT_NE(session, nullptr) << error;
  session->Enter();
  session->Write("frame");
  EXPECT_FALSE(session->HungUp());
  pty.CloseMaster();
  session->Write("frame");
  EXPECT_TRUE(session->HungUp());
  session->Leave();
}

// A signal that restores the terminal in its handler (the second termination request, a crash)
// while the terminal has stopped reading, so that the restore waits for room; meanwhile a further
// termination request comes. The process was left for a stop: its settings are the terminal's own
// plus NOFLSH, which only the restore takes back.
struct RestoreCase {
  const char* name;
  int restoring;  // raised after a first termination request was recorded
  int ending;     // the signal the process must end by, 0 when any may
};

class InterruptedRestore : public testing::TestWithParam<RestoreCase> {};

// Whether the process is blocked in poll, which only the restore's wait for room calls here.
bool InPoll(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
  long number = -1;
  if (!(file >> number)) return false;
#ifdef SYS_poll
  if (number == SYS_poll) return true;
#endif
  return number == SYS_ppoll;
}

bool SameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// In a child: no core file, the signal handlers in place, a session opened on terminal and
// entered (the child ends with status 100 when it cannot be opened).
std::unique_ptr<TerminalSession> EnterInChild(int terminal) {
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  terminal_signals::Install();
  std::string error;
  std::unique_ptr<TerminalSession> session = TerminalSession::Open(terminal, terminal, "xterm-256color", error);
  if (!session) _exit(100);
  session->Enter();
  return session;
}

// The child: a session entered and left for a stop, a first request recorded, the terminal's
// output filled; then the restoring signal. Tells the parent through ready when its output is
// about to be filled.
[[noreturn]] void RunRestoringChild(int terminal, int ready, int restoring) {
  std::unique_ptr<TerminalSession> session = EnterInChild(terminal);
  session->LeaveForStop();
  raise(SIGTERM);
  if (write(ready, "r", 1) != 1) _exit(101);
  const int flags = fcntl(terminal, F_GETFL);
  fcntl(terminal, F_SETFL, flags | O_NONBLOCK);
  const std::string filler(4096, 'x');
  while (write(terminal, filler.data(), filler.size()) > 0) {
  }
  fcntl(terminal, F_SETFL, flags);
  raise(restoring);
  _exit(102);
}

// A child that has not got on within this long is stuck (a fault, not slowness): the helpers give up.
constexpr int kStuckMillis = 20'000;

// Reads what the terminal was sent until ready has a byte; false when the child got stuck.
bool ReadUntilReady(int master, int ready, std::string& output) {
  for (int quiet = 0; quiet < kStuckMillis; quiet += 10) {
    pollfd fds[2] = {{master, POLLIN, 0}, {ready, POLLIN, 0}};
    if (poll(fds, 2, 10) <= 0) continue;
    quiet = 0;
    if ((fds[0].revents & POLLIN) != 0) {
      char buffer[4096];
      const ssize_t count = read(master, buffer, sizeof buffer);
      if (count > 0) output.append(buffer, static_cast<size_t>(count));
    }
    if ((fds[1].revents & (POLLIN | POLLHUP)) != 0) return true;
  }
  return false;
}

// Reads what the terminal was sent until the child has ended; returns its wait status, that of
// SIGKILL when it got stuck and was ended.
int ReadUntilEnded(int master, pid_t child, std::string& output) {
  int status = 0;
  for (int quiet = 0; quiet < kStuckMillis; quiet += 10) {
    pollfd fd{master, POLLIN, 0};
    if (poll(&fd, 1, 10) > 0 && (fd.revents & POLLIN) != 0) {
      char buffer[4096];
      const ssize_t count = read(master, buffer, sizeof buffer);
      if (count > 0) output.append(buffer, static_cast<size_t>(count));
      quiet = 0;
      continue;
    }
    if (waitpid(child, &status, WNOHANG) == child) return status;
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return status;
}

// Output halted while the program owns the terminal goes on: halted before it enters (in the paste
// soak by a Ctrl+S the kernel handled while the settings switched to raw input; here by output off)
// or while it is entered. Without that the program blocks in its write for good.
class HaltedOutput : public testing::TestWithParam<bool> {};

TEST_P(HaltedOutput, GoesOnOnceTheProgramWrites) {
  const bool haltedBeforeEnter = GetParam();
  PtyPair pty;
  ASSERT_TRUE(pty.Open());
  int entered[2], halted[2];
  ASSERT_EQ(pipe(entered), 0);
  ASSERT_EQ(pipe(halted), 0);
  if (haltedBeforeEnter) {
    ASSERT_EQ(tcflow(pty.Terminal(), TCOOFF), 0);
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string error;
    std::unique_ptr<TerminalSession> session =
        TerminalSession::Open(pty.Terminal(), pty.Terminal(), "xterm-256color", error);
    if (!session) _exit(100);
    session->Enter();
    char go = 0;
    if (write(entered[1], "e", 1) != 1 || read(halted[0], &go, 1) != 1) _exit(101);
    session->Write("frame");
    session->Leave();
    _exit(0);
  }
  std::string output;
  if (!ReadUntilReady(pty.Master(), entered[0], output)) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    FAIL() << "entering got stuck on the halted output";
  }
  if (!haltedBeforeEnter) {
    ASSERT_EQ(tcflow(pty.Terminal(), TCOOFF), 0);
  }
  ASSERT_EQ(write(halted[1], "h", 1), 1);
  const int status = ReadUntilEnded(pty.Master(), child, output);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_NE(output.find("\x1b[?1049h"), std::string::npos);
  EXPECT_NE(output.find("frame"), std::string::npos);
  EXPECT_NE(output.find("\x1b[?1049l"), std::string::npos);
  for (int fd : {entered[0], entered[1], halted[0], halted[1]}) close(fd);
}

INSTANTIATE_TEST_SUITE_P(Output, HaltedOutput, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "BeforeEntering" : "WhileEntered";
});

TEST_P(InterruptedRestore, RestoreFinishesBeforeTheNextRequestEndsTheProcess) {
  const RestoreCase& restore = GetParam();
  // The further request must come while the restore waits (up to a quarter of a second): the
  // child is caught there and stopped, so when it comes is not a matter of timing. A child that
  // finished its wait before it was seen there is run again.
  for (int attempt = 0; attempt < 20; ++attempt) {
    PtyPair pty;
    ASSERT_TRUE(pty.Open());
    termios found{};
    ASSERT_EQ(tcgetattr(pty.Terminal(), &found), 0);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) RunRestoringChild(pty.Terminal(), ready[1], restore.restoring);
    close(ready[1]);
    std::string output;
    if (!ReadUntilReady(pty.Master(), ready[0], output)) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      FAIL() << "the child got stuck setting up";
    }
    close(ready[0]);
    int status = 0;
    bool caught = false;
    while (!caught && waitpid(child, &status, WNOHANG) == 0) caught = InPoll(child);
    if (!caught) {
      ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not set up its session: " << status;
      continue;
    }
    kill(child, SIGSTOP);
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    kill(child, SIGQUIT);
    kill(child, SIGCONT);
    status = ReadUntilEnded(pty.Master(), child, output);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    if (restore.ending != 0) {
      EXPECT_EQ(WTERMSIG(status), restore.ending);
    }
    termios left{};
    ASSERT_EQ(tcgetattr(pty.Terminal(), &left), 0);
    EXPECT_FALSE(left.c_lflag & NOFLSH) << "the stop's NOFLSH is taken back";
    EXPECT_TRUE(SameSettings(left, found)) << "the terminal's own settings are back";
    const size_t filled = output.rfind('x');
    ASSERT_NE(filled, std::string::npos);
    EXPECT_NE(output.find("\x1b[?1049l", filled), std::string::npos) << "the restore reached the terminal";
    return;
  }
  GTEST_SKIP() << "the child was never seen waiting in its restore";
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedRestore,
                         testing::Values(RestoreCase{"SecondRequest", SIGINT, SIGINT},
                                         RestoreCase{"Crash", SIGABRT, 0}),
                         [](const testing::TestParamInfo<RestoreCase>& info) { return info.param.name; });

// Every moment of a stop cycle, every kind of ending: the terminal's own settings come back
// exactly, NOFLSH included when the user had set it and left out when only the stop added it, and
// the last mode sequence the terminal got is the restore.
enum class Moment {
  kEntered,
  kLeftForStop,
  kEnteredAgain,
};
enum class Ending {
  kLeave,
  kSecondRequest,
  kCrash,
};

struct CycleCase {
  const char* name;
  Moment moment;
  Ending ending;
};

std::vector<CycleCase> CycleCases() {
  const std::pair<const char*, Moment> moments[] = {
      {"Entered", Moment::kEntered}, {"LeftForStop", Moment::kLeftForStop}, {"EnteredAgain", Moment::kEnteredAgain}};
  const std::pair<const char*, Ending> endings[] = {
      {"Leave", Ending::kLeave}, {"SecondRequest", Ending::kSecondRequest}, {"Crash", Ending::kCrash}};
  static std::vector<std::string> names;
  std::vector<CycleCase> cases;
  for (const auto& [momentName, moment] : moments)
    for (const auto& [endingName, ending] : endings) {
      names.push_back(std::string(momentName) + "_" + endingName);
      cases.push_back({nullptr, moment, ending});
    }
  for (size_t i = 0; i < cases.size(); ++i) cases[i].name = names[i].c_str();
  return cases;
}

[[noreturn]] void RunCycleChild(int terminal, const CycleCase& cycle) {
  std::unique_ptr<TerminalSession> session = EnterInChild(terminal);
  if (cycle.moment != Moment::kEntered) session->LeaveForStop();
  if (cycle.moment == Moment::kEnteredAgain) session->Enter();
  switch (cycle.ending) {
    case Ending::kLeave:
      session->Leave();
      _exit(0);
    case Ending::kSecondRequest:
      raise(SIGTERM);
      raise(SIGINT);
      break;
    case Ending::kCrash:
      raise(SIGABRT);
      break;
  }
  _exit(101);
}

class StopCycle : public testing::TestWithParam<CycleCase> {};

TEST_P(StopCycle, EndingAtAnyMomentGivesBackTheTerminalsOwnSettings) {
  const CycleCase& cycle = GetParam();
  for (const bool userNoFlush : {false, true}) {
    SCOPED_TRACE(userNoFlush ? "NOFLSH set by the user" : "NOFLSH clear");
    PtyPair pty;
    ASSERT_TRUE(pty.Open());
    termios found{};
    ASSERT_EQ(tcgetattr(pty.Terminal(), &found), 0);
    if (userNoFlush) found.c_lflag |= NOFLSH;
    found.c_lflag &= ~static_cast<tcflag_t>(ECHOK);  // a setting of the user's own, kept as it is
    ASSERT_EQ(tcsetattr(pty.Terminal(), TCSANOW, &found), 0);
    ASSERT_EQ(tcgetattr(pty.Terminal(), &found), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) RunCycleChild(pty.Terminal(), cycle);
    std::string output;
    const int status = ReadUntilEnded(pty.Master(), child, output);
    if (cycle.ending == Ending::kLeave) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    } else {
      EXPECT_TRUE(WIFSIGNALED(status)) << status;
    }
    termios left{};
    ASSERT_EQ(tcgetattr(pty.Terminal(), &left), 0);
    EXPECT_EQ(left.c_lflag & NOFLSH, found.c_lflag & NOFLSH);
    EXPECT_TRUE(SameSettings(left, found)) << "lflag " << std::hex << left.c_lflag << " instead of " << found.c_lflag;
    const size_t enter = output.rfind("\x1b[?1049h"), leave = output.rfind("\x1b[?1049l");
    ASSERT_NE(enter, std::string::npos);
    EXPECT_TRUE(leave != std::string::npos && leave > enter) << "the screen was restored last";
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, StopCycle, testing::ValuesIn(CycleCases()),
                         [](const testing::TestParamInfo<CycleCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tessalum
