// A paste storm: random bytes with bursts of Ctrl+Z, Ctrl+C and Ctrl+Backslash inside, sent to the
// editor as fast as the terminal takes them, in a session with job control (a shell that continues
// the job whenever it stops) and in one whose process group is orphaned (the editor started
// directly, as in a multiplexer's pane, where a stop cannot stop it). Each run ends by one of the
// ways out, and the terminal is handed back as it was found: line settings, normal screen, no mouse
// reporting. The terminal reads the output only now and then, as a busy one does, so output piles
// up where the kernel's flush on a signal key would discard it: with job control the restore of
// every stop must still reach it; in the orphaned group no Ctrl+Z changes the terminal at all. The paste has no Esc, so no key in it
// ends the editor or opens a window (the main loop's own fuzzing covers those keys).
// TESSALUM_PASTE_SEEDS ("1 2 3") and TESSALUM_PASTE_BYTES override the fixed seed and size, for
// scripts/paste-soak.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/app_session.h"
#include "tests/e2e/support/session_processes.h"
#include "tests/e2e/ways_out.h"

namespace tessalum::e2e {
namespace {

constexpr char kCtrlZ = 0x1A, kCtrlC = 0x03, kCtrlBackslash = 0x1C, kEsc = 0x1B;
constexpr const char* kEnterScreen = "\x1b[?1049h";
constexpr const char* kLeaveScreen = "\x1b[?1049l";

std::vector<uint32_t> Seeds() {
  std::vector<uint32_t> seeds;
  if (const char* given = std::getenv("TESSALUM_PASTE_SEEDS"); given != nullptr) {
    std::istringstream in(given);
    for (uint32_t seed = 0; in >> seed;) seeds.push_back(seed);
  }
  if (seeds.empty()) seeds.push_back(20);
  return seeds;
}

size_t PasteBytes() {
  const char* given = std::getenv("TESSALUM_PASTE_BYTES");
  const long bytes = given != nullptr ? std::atol(given) : 0;
  return bytes > 0 ? static_cast<size_t>(bytes) : 48 * 1024;
}

// Random bytes but Esc and the signal keys, which come only in bursts: every few hundred bytes one
// to eight of the keys given, a few hundred bytes apart, so that a burst spans the stops it causes.
std::string Paste(uint32_t seed, size_t size, std::string_view keys) {
  std::mt19937 random(seed);
  std::string paste;
  paste.reserve(size + 8 * 400);
  const auto filler = [&](size_t count) {
    for (size_t end = paste.size() + count; paste.size() < end;) {
      const char byte = static_cast<char>(random() & 0xFF);
      if (byte != kEsc && byte != kCtrlZ && byte != kCtrlC && byte != kCtrlBackslash) paste += byte;
    }
  };
  while (paste.size() < size) {
    filler(64 + random() % 1024);
    for (int n = 1 + static_cast<int>(random() % 8); n > 0; --n) {
      paste += keys[random() % keys.size()];
      filler(random() % 400);
    }
  }
  return paste;
}

char ProcessState(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(file, line);
  const size_t close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() ? '?' : line[close + 2];
}

size_t Count(const std::string& bytes, const std::string& what) {
  size_t count = 0;
  for (size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1)) ++count;
  return count;
}

// The stops the shell saw, from its log.
size_t Stops(const std::filesystem::path& log) {
  std::ifstream in(log);
  size_t stops = 0;
  for (std::string line; std::getline(in, line);) stops += line == "stopped";
  return stops;
}

// Every stop the shell saw found the terminal restored: the shell's "[job stopped]" reached the
// terminal after a leave with no enter since (a Ctrl+Z may stop the editor again before it enters).
testing::AssertionResult EveryStopFoundTheTerminalRestored(const std::string& bytes, size_t stops) {
  size_t seen = 0;
  for (size_t at = bytes.find("[job stopped]"); at != std::string::npos; at = bytes.find("[job stopped]", at + 1)) {
    ++seen;
    const size_t enter = bytes.rfind(kEnterScreen, at), leave = bytes.rfind(kLeaveScreen, at);
    if (leave == std::string::npos || (enter != std::string::npos && enter > leave))
      return testing::AssertionFailure() << "stop " << seen << " found the editor's screen still on";
  }
  if (seen != stops) return testing::AssertionFailure() << seen << " of " << stops << " stops reached the terminal";
  return testing::AssertionSuccess();
}

// The editor itself: the session's leader when started directly, the shell's one job otherwise.
pid_t EditorPid(PtyTerminal& t, bool jobControl) {
  if (!jobControl) return t.Pid();
  for (pid_t member : SessionMembers(t.Pid()))
    if (member != t.Pid()) return member;
  return -1;
}

// Running, in its raw settings, the screen drawn: ready for a way out (a key sent while it is
// stopped would be dropped by the shell).
bool Running(PtyTerminal& t, pid_t editor) {
  const std::optional<termios> settings = t.LineSettings();
  return ProcessState(editor) != 'T' && settings && (settings->c_lflag & ICANON) == 0 && t.AltScreen();
}

struct StormCase {
  std::string name;
  bool jobControl;
  WayOut way;
};

// The signal keys of the bursts. With job control a Ctrl+C or Ctrl+Backslash that meets the
// terminal's own settings for a moment around a stop ends the editor, when it does, at a moment
// no test can choose, and what the paste brings after it meets the shell's settings: those runs are
// for scripts/paste-soak (TESSALUM_PASTE_SOAK set); the suite's job-control runs burst Ctrl+Z.
std::string_view BurstKeys(const StormCase& storm) {
  static const std::string all = {kCtrlZ, kCtrlC, kCtrlBackslash};
  const bool soak = std::getenv("TESSALUM_PASTE_SOAK") != nullptr;
  return storm.jobControl && !soak ? std::string_view(all).substr(0, 1) : std::string_view(all);
}

std::vector<StormCase> StormCases() {
  std::vector<StormCase> cases;
  for (const WayOut& way : WaysOut()) {
    if (way.refused || !way.terminalRemains || way.name == "QuitButton") continue;
    cases.push_back({"JobControl_" + way.name, true, way});
    cases.push_back({"Orphaned_" + way.name, false, way});
  }
  return cases;
}

class PasteStorm : public testing::TestWithParam<StormCase> {};

TEST_P(PasteStorm, TerminalIsHandedBackAsItWas) {
  const StormCase& storm = GetParam();
  for (uint32_t seed : Seeds()) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<std::string> launcher =
        storm.jobControl ? std::vector<std::string>{TestTool("job_shell")} : std::vector<std::string>{};
    const std::filesystem::path log = std::filesystem::temp_directory_path() /
                                      ("tessalum-storm-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::filesystem::remove(log);
    PtyOptions options;
    options.environment = {"JOB_SHELL_LOG=" + log.string()};
    AppSession app(options, AppLaunch::kDirect, launcher);
    PtyTerminal& t = app.Terminal();
    ASSERT_TRUE(app.StartEditing());
    const pid_t editor = EditorPid(t, storm.jobControl);
    ASSERT_GT(editor, 0);
    const size_t enters = Count(t.AllOutputBytes(), kEnterScreen);

    const auto alive = [&] {
      const char state = ProcessState(editor);
      return state != 'Z' && state != '?';
    };
    t.SendLagging(Paste(seed, PasteBytes(), BurstKeys(storm)), 50ms, alive);
    // A Ctrl+C or Ctrl+Backslash that meets the terminal's own settings for a moment around a stop
    // ends the editor by its signal, as typed it would: that is a way out too.
    bool survived = false;
    for (int round = 0; round < 20 && !survived && alive(); ++round) {
      t.Settle(300ms);
      survived = alive() && Running(t, editor);
    }
    std::optional<int> status;
    if (survived) {
      if (storm.way.name == "AltX") {
        t.Send("\033x");
      } else {
        kill(editor, storm.way.status - 128);
      }
      status = t.WaitExit(10s);
      ASSERT_TRUE(status.has_value());
      EXPECT_EQ(*status, storm.way.status);
    } else {
      // A Ctrl+S of the paste may have stopped the terminal's output under the shell's settings.
      t.Send("\x11");
      status = t.WaitExit(10s);
      const std::optional<termios> now = t.LineSettings();
      ASSERT_TRUE(status.has_value()) << "neither running nor ended: state " << ProcessState(editor) << ", lflag "
                                      << (now ? now->c_lflag : 0) << ", alternate screen " << t.AltScreen()
                                      << ", shell state " << ProcessState(t.Pid());
      EXPECT_TRUE(*status == 128 + SIGINT || *status == 128 + SIGQUIT) << *status;
      EXPECT_TRUE(storm.jobControl) << "only a stop opens the terminal's own settings";
    }
    const std::optional<termios> settings = t.LineSettings();
    ASSERT_TRUE(settings.has_value());
    EXPECT_TRUE(settings->c_lflag & ECHO) << "echo";
    EXPECT_TRUE(settings->c_lflag & ICANON) << "canonical input";
    EXPECT_TRUE(settings->c_lflag & ISIG) << "signal keys";
    EXPECT_FALSE(settings->c_lflag & NOFLSH) << "the program's NOFLSH is taken back";
    EXPECT_FALSE(ProcessExists(editor));
    const size_t stops = Stops(log);
    std::filesystem::remove(log);
    // Once the editor has ended, what the paste still brings meets the terminal's own settings,
    // whose signal keys flush what the terminal has not read yet: that may be the last restore.
    // An editor that took the whole paste has the last word on the screen.
    if (survived) {
      ExpectTerminalHandedBack(t);
      EXPECT_TRUE(EveryStopFoundTheTerminalRestored(t.AllOutputBytes(), stops));
    }
    if (std::getenv("TESSALUM_PASTE_SEEDS") != nullptr)
      std::cerr << "paste storm: " << storm.name << " seed " << seed << ", " << PasteBytes() << " bytes: "
                << stops << " stops, ended " << (survived ? "by " + storm.way.name : "by its signal keys")
                << " with status " << *status << "\n";
    if (const char* dump = std::getenv("TESSALUM_PASTE_DUMP"); dump != nullptr)
      std::ofstream(std::string(dump) + "-" + storm.name + "-" + std::to_string(seed), std::ios::binary) << t.AllOutputBytes();
    if (storm.jobControl) {
      EXPECT_GT(stops, 0u) << "the paste stopped the editor";
    } else {
      EXPECT_EQ(Count(t.AllOutputBytes(), kEnterScreen), enters) << "no Ctrl+Z left the screen and came back";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Storm, PasteStorm, testing::ValuesIn(StormCases()),
                         [](const testing::TestParamInfo<StormCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tessalum::e2e
