// A program running in a pseudo-terminal whose output is interpreted by libvterm, so end-to-end tests
// assert on what a user would see: the cells (UTF-8 text, colours, bold, blink, reverse), the cursor,
// the alternate screen and the terminal modes the program switched on. Palette changes (OSC 4, reset
// by OSC 104) are applied as a terminal would, so colours read as RGB are those shown. Rows and
// columns are 1-based, as on the PC screen. All output bytes are kept for byte counts and for modes
// libvterm does not report. The terminal can also go away under the program (HangUp), as when its
// window is closed. The child is killed when the object goes away.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/utf8.h"

struct VTerm;
struct VTermScreen;

namespace tessalum::e2e {

using namespace std::chrono_literals;

struct PtyOptions {
  std::string term = "xterm-256color";
  int rows = 25;
  int columns = 80;
  std::vector<std::string> environment;  // extra "NAME=value" entries; they override inherited ones
  std::string workingDirectory;          // empty: the test's own
  std::vector<int> blockedSignals;       // blocked in the child when it starts (the mask survives exec)
};

// A colour as libvterm holds it: the terminal default, a palette index, or a direct RGB value; rgb
// is filled in every case (from libvterm's palette for indexed and default colours).
struct CellColour {
  bool isDefault = false;
  std::optional<int> index;
  uint8_t red = 0, green = 0, blue = 0;
  uint32_t Rgb() const { return (uint32_t{red} << 16) | (uint32_t{green} << 8) | blue; }
};

enum class CursorShape {
  kBlock,
  kUnderline,
  kBar,
};

class PtyTerminal {
 public:
  PtyTerminal(const std::string& program, const std::vector<std::string>& arguments = {},
              PtyOptions options = {});
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  // Input as the terminal would send it.
  void Send(std::string_view bytes);
  // Input sent as a busy terminal sends a paste, in pieces of 256 bytes a millisecond apart; it
  // reads the program's output only every `readEvery`, so meanwhile the output piles up in the
  // pseudo-terminal, where a flush on a signal key could discard it. The rest is dropped once
  // `taking` (when given) says the program no longer takes input, or once the child has ended.
  void SendLagging(std::string_view bytes, std::chrono::milliseconds readEvery,
                   const std::function<bool()>& taking = {});
  // Changes the window size; the program gets SIGWINCH.
  void Resize(int rows, int columns);
  void Signal(int signal);
  // The terminal goes away: the master side is closed, so the program's reads and writes fail and
  // its session gets SIGHUP (unless blocked). Nothing can be sent or read back afterwards.
  void HangUp();
  bool HungUp() const { return master_ < 0; }
  // The terminal stops reading the program's output (as a frozen window does) and starts again;
  // meanwhile the waits below only wait, and the program's writes block once the buffer is full.
  void StopReading() { stalled_ = true; }
  void ResumeReading() { stalled_ = false; }
  pid_t Pid() const { return pid_; }

  // Reads output until the predicate holds (checked after every chunk) or the time is up.
  bool WaitFor(const std::function<bool()>& predicate, std::chrono::milliseconds timeout = 5s);
  // Waits until some row contains the UTF-8 text.
  bool WaitForText(std::string_view text, std::chrono::milliseconds timeout = 5s);
  // Reads output until none has come for `quiet` (or `limit` has passed); for "nothing more happens".
  void Settle(std::chrono::milliseconds quiet = 150ms, std::chrono::milliseconds limit = 5s);
  // Waits for the program to end, reading its output; the exit code, or 128 + the signal that ended
  // it. Nothing when it still runs after the timeout.
  std::optional<int> WaitExit(std::chrono::milliseconds timeout = 5s);
  bool Exited() const { return exitStatus_.has_value(); }

  // The screen as libvterm shows it.
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  char32_t CellChar(int row, int column) const;     // U+0020 for an empty cell
  std::string CellText(int row, int column) const;  // UTF-8
  std::string ScreenText(int row) const;            // the whole row, UTF-8, trailing blanks kept
  CellColour CellForeground(int row, int column) const;
  CellColour CellBackground(int row, int column) const;
  bool CellBold(int row, int column) const;
  bool CellBlink(int row, int column) const;
  bool CellReverse(int row, int column) const;
  bool CellUnderline(int row, int column) const;

  int CursorRow() const;
  int CursorColumn() const;
  bool CursorVisible() const { return cursorVisible_; }
  CursorShape Cursor() const { return cursorShape_; }
  bool AltScreen() const { return altScreen_; }
  // libvterm's mouse reporting (0: off; else clicks, drags or all motion).
  int MouseMode() const { return mouseMode_; }
  int BellCount() const { return bells_; }

  // Private modes (CSI ? n h / l) as last set in the output: 25 cursor, 1049 alternate screen,
  // 1000/1002/1003 mouse tracking, 1006 SGR mouse reports, 1 cursor keys, 7 auto-wrap. Unset: false.
  bool PrivateMode(int mode) const;
  // Keypad application mode (ESC = on, ESC > off).
  bool KeypadApplication() const { return keypadApplication_; }
  bool AnyMouseTracking() const { return PrivateMode(1000) || PrivateMode(1002) || PrivateMode(1003); }

  const std::string& AllOutputBytes() const { return output_; }

  // The line settings of the pseudo-terminal as the program left them (read through the master
  // side, which reports the terminal's); nothing after HangUp.
  std::optional<termios> LineSettings() const;

  // Callbacks from libvterm (public for the C trampolines).
  void OnTermProp(int prop, int value);
  void OnBell() { ++bells_; }
  void OnTerminalReply(const char* bytes, size_t length);
  void OnOscBytes(const char* command, size_t length);
  void OnOsc(std::string_view command);

 private:
  bool ReadSome(std::chrono::milliseconds wait);
  void ScanModes(std::string_view bytes);
  void Reap(bool block);
  struct CellData;
  CellData Cell(int row, int column) const;

  pid_t pid_ = -1;
  int master_ = -1;
  int rows_;
  int columns_;
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  std::string output_;
  std::string pendingModes_;  // an escape sequence cut at the end of a chunk
  std::string_view chunk_;    // the bytes libvterm is parsing, while it does
  std::map<int, bool> privateModes_;
  bool keypadApplication_ = false;
  bool cursorVisible_ = true;
  CursorShape cursorShape_ = CursorShape::kBlock;
  bool altScreen_ = false;
  int mouseMode_ = 0;
  bool stalled_ = false;
  int bells_ = 0;
  std::optional<int> exitStatus_;
  std::vector<uint32_t> defaultPalette_;  // the 16 basic colours before any change, as 0xRRGGBB
};

// Where the programs under test are: the main executable ($TESSALUM_BINARY) and the test-only tools
// ($TESSALUM_TEST_TOOLS, else the folder of the main executable or of the test runner).
std::string TessalumBinary();
std::string TestTool(const std::string& name);

}  // namespace tessalum::e2e
