// The terminal session and its writes over a pseudo-terminal pair whose other side this test holds:
// a terminal that has stopped reading takes only what fits within the write's time limit and keeps
// its descriptor blocking afterwards, and a terminal that has gone away is noticed on output alone.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "platform/terminal/bounded_write.h"
#include "platform/terminal/terminal_session.h"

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

}  // namespace
}  // namespace tessalum
