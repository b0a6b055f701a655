// A program in a pseudo-terminal, its output read through libvterm.
#include "tests/e2e/support/pty_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <vterm.h>

// Starts a program on the slave side of a pseudo-terminal and plays the terminal on the master
// side, so that a test can type into it and look at its screen. ReadSome is the one place that
// takes in output: it logs the raw bytes, scans them for mode switches and feeds them to libvterm,
// whose callbacks come back through the trampolines. The waiting methods work by calling ReadSome,
// and the cell and cursor getters show only what has been read so far, so wait before looking.
// Rows and columns count from 1 outside and from 0 inside libvterm.
extern char** environ;

namespace tessalum::e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Nothing is redrawn here, since cells are fetched from libvterm when a test asks; 1 tells
// libvterm the event was handled.
int OnDamage(VTermRect, void*) { return 1; }

// libvterm's C callbacks can't call a member function, so the object travels as the user pointer.
// The property's type decides which union member may be read; string and colour properties are
// ignored.
int OnTermPropTrampoline(VTermProp prop, VTermValue* value, void* user) {
  auto* terminal = static_cast<PtyTerminal*>(user);
  switch (vterm_get_prop_type(prop)) {
    case VTERM_VALUETYPE_BOOL: terminal->OnTermProp(prop, value->boolean); break;
    case VTERM_VALUETYPE_INT: terminal->OnTermProp(prop, value->number); break;
    default: break;
  }
  return 1;
}

int OnBellTrampoline(void* user) {
  static_cast<PtyTerminal*>(user)->OnBell();
  return 1;
}

// Carries libvterm's own answers, such as replies to status queries, back to the program as if the
// terminal had typed them.
void OnOutputTrampoline(const char* bytes, size_t length, void* user) {
  static_cast<PtyTerminal*>(user)->OnTerminalReply(bytes, length);
}

int OnOscTrampoline(const char* command, size_t length, void* user) {
  static_cast<PtyTerminal*>(user)->OnOscBytes(command, length);
  return 1;
}

// The slots go by position and the fifth is the one for OSC strings; a null slot leaves that kind
// of unrecognised sequence alone.
const VTermParserCallbacks kFallbacks = {nullptr, nullptr, nullptr, nullptr, OnOscTrampoline, nullptr, nullptr};

// A colour component of an "rgb:" colour: 1-4 hex digits scaled to 8 bits.
std::optional<uint8_t> Component(std::string_view digits) {
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  unsigned value = 0;
  for (char c : digits) {
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                      : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                  : -1;
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(digit);
  }
  // Dividing by the largest value for this digit count makes full scale 255 at any length: "f"
  // gives 15 * 255 / 15 = 255, "ffff" also 255, and "8000" gives 32768 * 255 / 65535 = 127,
  // rounded down.
  const unsigned maximum = (1u << (4 * digits.size())) - 1;
  return static_cast<uint8_t>(value * 255 / maximum);
}

// Keeps empty parts and returns at least one part even for empty text, so callers may read
// parts[0] unchecked; "4;;x" gives "4", "" and "x". The parts are views and live only as long as
// the text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t stop = text.find(separator, start);
    parts.push_back(text.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start));
    if (stop == std::string_view::npos) return parts;
    start = stop + 1;
  }
}

// Also by position. No scrollback callbacks are set, so a line that scrolls off the top is gone
// from the screen and remains only in the raw output.
const VTermScreenCallbacks kScreenCallbacks = {
    OnDamage, nullptr, nullptr, OnTermPropTrampoline, OnBellTrampoline, nullptr, nullptr, nullptr};

// The '=' must follow the name directly, so "TERM" matches "TERM=xterm" but not "TERMINFO=/x".
bool HasName(const std::string& entry, const std::string& name) {
  return entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
         entry[name.size()] == '=';
}

std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// The child's environment: ours without the size variables (they would override the window size),
// with TERM and the extra entries put in.
std::vector<std::string> ChildEnvironment(const PtyOptions& options) {
  std::vector<std::string> overridden = {"TERM", "LINES", "COLUMNS"};
  for (const std::string& entry : options.environment) overridden.push_back(NameOf(entry));
  std::vector<std::string> result;
  // Inherited entries that are about to be replaced are left out first, so the child doesn't find
  // an old and a new value under one name.
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    bool drop = false;
    for (const std::string& name : overridden) drop = drop || HasName(text, name);
    if (!drop) result.push_back(text);
  }
  result.push_back("TERM=" + options.term);
  for (const std::string& entry : options.environment) result.push_back(entry);
  return result;
}

// Folds both ways of ending into one number as shells do: an exit code stays as it is, and death
// by signal 9 becomes 128 + 9 = 137.
int DecodeStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

// Defined here, so the class declaration needs only the name and not libvterm's cell layout.
struct PtyTerminal::CellData {
  VTermScreenCell cell;
};

PtyTerminal::PtyTerminal(const std::string& program, const std::vector<std::string>& arguments,
                         PtyOptions options)
    : rows_(options.rows), columns_(options.columns) {
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const std::vector<std::string> env = ChildEnvironment(options);
  std::vector<char*> argvPointers;
  // Pointers are taken only after the string vector is complete, as growing it could move the
  // strings. Both vectors must live until execve in the child.
  for (const std::string& a : argv) argvPointers.push_back(const_cast<char*>(a.c_str()));
  argvPointers.push_back(nullptr);
  std::vector<char*> envPointers;
  for (const std::string& e : env) envPointers.push_back(const_cast<char*>(e.c_str()));
  envPointers.push_back(nullptr);

  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(columns_);
  // The size is set as the terminal is made, so the program's first size query already sees it.
  // The child gets the slave side as its controlling terminal and as stdin, stdout and stderr.
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
  if (pid_ == 0) {
    // The child leaves by _exit, which skips the test runner's exit handlers and buffered output
    // copied by the fork. The codes follow the shell: 126 for a folder that can't be entered, 127
    // for a program that can't be run.
    if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) _exit(126);
    // Start the child with default signal handling whatever the test runner set up.
    for (int s : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGTSTP, SIGWINCH, SIGCHLD}) signal(s, SIG_DFL);
    // A signal mask survives execve, so it is replaced outright: exactly the signals asked for are
    // blocked, whatever the runner had blocked.
    sigset_t blocked;
    sigemptyset(&blocked);
    for (int s : options.blockedSignals) sigaddset(&blocked, s);
    sigprocmask(SIG_SETMASK, &blocked, nullptr);
    // execve doesn't search PATH, so a program name without a slash is looked up in the child's
    // working directory.
    execve(program.c_str(), argvPointers.data(), envPointers.data());
    _exit(127);
  }
  // With a non-blocking master a full input queue shows up as EAGAIN, which Send and SendLagging
  // rely on to keep from hanging in write.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);

  vterm_ = vterm_new(rows_, columns_);
  vterm_set_utf8(vterm_, 1);
  vterm_output_set_callback(vterm_, OnOutputTrampoline, this);
  screen_ = vterm_obtain_screen(vterm_);
  vterm_screen_set_callbacks(screen_, &kScreenCallbacks, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
  vterm_screen_set_unrecognised_fallbacks(screen_, &kFallbacks, this);
  // Saved as 0xRRGGBB before any output is parsed, so that OSC 104 can bring the starting colours
  // back after the program changes them.
  for (int index = 0; index < 16; ++index) {
    VTermColor colour;
    vterm_state_get_palette_color(vterm_obtain_state(vterm_), index, &colour);
    defaultPalette_.push_back((uint32_t{colour.rgb.red} << 16) | (uint32_t{colour.rgb.green} << 8) | colour.rgb.blue);
  }
}

void PtyTerminal::OnOscBytes(const char* command, size_t length) {
  // libvterm 0.1.4 may hand over a string that begins in the chunk being parsed, or just past its
  // end, with a length that runs past that end (seen with echoed random bytes): only the chunk's
  // own bytes are read. A string it kept from earlier chunks lies in its own buffer and is whole.
  const auto at = reinterpret_cast<uintptr_t>(command);
  const auto begin = reinterpret_cast<uintptr_t>(chunk_.data()), end = begin + chunk_.size();
  // The end counts as inside, so a string that starts just past the chunk is cut to length 0.
  // ReadSome sets chunk_ around the parse for this test.
  if (at >= begin && at <= end) length = std::min<size_t>(length, end - at);
  OnOsc(std::string_view(command, length));
}

void PtyTerminal::OnOsc(std::string_view command) {
  VTermState* state = vterm_obtain_state(vterm_);
  auto setEntry = [&](int index, uint32_t rgb) {
    VTermColor colour;
    vterm_color_rgb(&colour, static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
    vterm_state_set_palette_color(state, index, &colour);
  };
  const std::vector<std::string_view> parts = Split(command, ';');
  // OSC 4 holds pairs of index and colour: "4;1;rgb:ff/00/00" sets entry 1 to 0xff0000. A pair
  // that isn't a well-formed rgb: colour, such as a "?" query, is skipped and the next pair is
  // still tried.
  if (parts[0] == "4") {
    for (size_t i = 1; i + 1 < parts.size(); i += 2) {
      const int index = std::atoi(std::string(parts[i]).c_str());
      std::string_view value = parts[i + 1];
      if (value.substr(0, 4) != "rgb:" || index < 0 || index > 255) continue;
      const std::vector<std::string_view> rgb = Split(value.substr(4), '/');
      if (rgb.size() != 3) continue;
      const auto r = Component(rgb[0]), g = Component(rgb[1]), b = Component(rgb[2]);
      if (r && g && b) setEntry(index, (uint32_t{*r} << 16) | (uint32_t{*g} << 8) | *b);
    }
  } else if (parts[0] == "104") {
    for (int index = 0; index < 16; ++index) {
      // OSC 104 without parameters resets all 16 saved colours; "104;1;3" resets only entries 1
      // and 3.
      bool listed = parts.size() == 1;
      for (size_t i = 1; i < parts.size(); ++i) listed = listed || std::atoi(std::string(parts[i]).c_str()) == index;
      if (listed) setEntry(index, defaultPalette_[static_cast<size_t>(index)]);
    }
  }
}

PtyTerminal::~PtyTerminal() {
  // While no exit status is stored the child hasn't been reaped, so its pid can't have passed to
  // another process. The blocking wait after SIGKILL leaves no zombie behind.
  if (pid_ > 0 && !exitStatus_) {
    kill(pid_, SIGKILL);
    Reap(true);
  }
  if (master_ >= 0) close(master_);
  if (vterm_ != nullptr) vterm_free(vterm_);
}

// Writes everything, reading output whenever the input queue is full: a program stuck writing its
// own output would otherwise never get round to taking input. Any other error drops the rest, as
// after HangUp, when master_ is -1.
void PtyTerminal::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(master_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<size_t>(written));
    } else if (written < 0 && (errno == EAGAIN || errno == EINTR)) {
      ReadSome(1ms);  // the program may be blocked writing to us
    } else {
      return;
    }
  }
}

// Imitates a terminal that is slow to read: output is drained only once per readEvery and piles up
// in between, while input goes in by pieces of at most 256 bytes with a pause of 1 ms. It stops
// early when the program ends or taking() turns false; an empty taking is not asked.
void PtyTerminal::SendLagging(std::string_view bytes, std::chrono::milliseconds readEvery,
                              const std::function<bool()>& taking) {
  auto lastRead = Clock::now();
  while (!bytes.empty() && master_ >= 0 && !exitStatus_ && (!taking || taking())) {
    if (Clock::now() - lastRead >= readEvery) {
      while (ReadSome(0ms)) {
      }
      lastRead = Clock::now();
    }
    const ssize_t written = write(master_, bytes.data(), std::min<size_t>(bytes.size(), 256));
    if (written > 0) {
      bytes.remove_prefix(static_cast<size_t>(written));
      poll(nullptr, 0, 1);
    } else if (written < 0 && (errno == EAGAIN || errno == EINTR)) {
      // Nothing takes input once the program has ended.
      Reap(false);
      // Unlike Send, a full queue brings no extra read here, as that would undo the lag.
      poll(nullptr, 0, 1);
    } else {
      return;
    }
  }
}

void PtyTerminal::OnTerminalReply(const char* bytes, size_t length) {
  Send(std::string_view(bytes, length));
}

void PtyTerminal::Resize(int rows, int columns) {
  // Output already waiting was drawn for the old size, so a read comes before the grid changes.
  // The kernel is told last: its SIGWINCH makes the program redraw, and libvterm must have the new
  // size by then.
  ReadSome(0ms);
  rows_ = rows;
  columns_ = columns;
  vterm_set_size(vterm_, rows, columns);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtyTerminal::Signal(int signal) {
  // Once the child is reaped its pid may belong to another process, so nothing is sent after that.
  if (pid_ > 0 && !exitStatus_) kill(pid_, signal);
}

// Closing the master is how a lost terminal looks to the program: the kernel sends SIGHUP to the
// session's leader. Pending output is read first because it can't be had afterwards; from then on
// ReadSome only watches for the exit status.
void PtyTerminal::HangUp() {
  while (ReadSome(0ms)) {
  }
  if (master_ >= 0) close(master_);
  master_ = -1;
}

std::optional<termios> PtyTerminal::LineSettings() const {
  termios settings{};
  if (master_ < 0 || tcgetattr(master_, &settings) != 0) return std::nullopt;
  return settings;
}

// Returns true only if bytes were taken in, so callers drain with a loop of zero waits. False
// means nothing came in time, or the terminal is closed, stalled or at its end.
bool PtyTerminal::ReadSome(std::chrono::milliseconds wait) {
  if (master_ < 0 || stalled_) {
    // Nothing to read from (any more): wait as a read would, for the program's status.
    Reap(false);
    if (!exitStatus_) poll(nullptr, 0, static_cast<int>(wait.count()));
    return false;
  }
  pollfd fd{master_, POLLIN, 0};
  if (poll(&fd, 1, static_cast<int>(wait.count())) <= 0) return false;
  char buffer[65536];
  const ssize_t count = read(master_, buffer, sizeof buffer);
  if (count <= 0) {
    // EIO: every slave descriptor is closed, the program has ended; wait a little for its status.
    if (count == 0 || errno == EIO) {
      Reap(false);
      // After a hang-up poll returns at once, so without this short pause a waiting loop would
      // spin until the status arrives.
      if (!exitStatus_) poll(nullptr, 0, static_cast<int>(std::min<long>(wait.count(), 5)));
    }
    return false;
  }
  const std::string_view chunk(buffer, static_cast<size_t>(count));
  output_.append(chunk);
  ScanModes(chunk);
  // chunk_ points into the local buffer, so it is set just for the parse, where OnOscBytes needs
  // it, and cleared before the buffer goes away.
  chunk_ = chunk;
  vterm_input_write(vterm_, buffer, static_cast<size_t>(count));
  chunk_ = {};
  return true;
}

// Follows the keypad mode and private modes by number, straight from the bytes. A sequence may be
// split between reads, so an unfinished tail is kept for the next call: a chunk ending in ESC
// "[?10" followed by one starting with "49h" is read as mode 1049 switched on.
void PtyTerminal::ScanModes(std::string_view chunk) {
  std::string bytes = pendingModes_ + std::string(chunk);
  pendingModes_.clear();
  size_t i = 0;
  while ((i = bytes.find('\x1b', i)) != std::string::npos) {
    // A lone ESC at the end can't be judged yet, so it waits for the next chunk.
    if (i + 1 >= bytes.size()) {
      pendingModes_ = bytes.substr(i);
      return;
    }
    const char next = bytes[i + 1];
    if (next == '=' || next == '>') {
      keypadApplication_ = next == '=';
      i += 2;
      continue;
    }
    if (next != '[') {
      ++i;
      continue;
    }
    size_t end = i + 2;
    while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7E)) ++end;
    if (end >= bytes.size()) {
      // The limit of 64 bytes keeps a sequence that never ends from growing the kept tail without
      // bound.
      if (bytes.size() - i < 64) pendingModes_ = bytes.substr(i);
      return;
    }
    const char final = bytes[end];
    if (bytes[i + 2] == '?' && (final == 'h' || final == 'l')) {
      const std::string parameters = bytes.substr(i + 3, end - i - 3);
      size_t start = 0;
      // One sequence can switch several modes: "?1000;1006h" records both as on. Empty or
      // non-numeric parameters are passed over.
      while (start <= parameters.size()) {
        size_t stop = parameters.find(';', start);
        if (stop == std::string::npos) stop = parameters.size();
        const std::string number = parameters.substr(start, stop - start);
        if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos)
          privateModes_[std::atoi(number.c_str())] = final == 'h';
        start = stop + 1;
      }
    }
    i = end + 1;
  }
}

// A mode the program never touched counts as off, even if a real terminal would start with it on.
bool PtyTerminal::PrivateMode(int mode) const {
  const auto found = privateModes_.find(mode);
  return found != privateModes_.end() && found->second;
}

void PtyTerminal::OnTermProp(int prop, int value) {
  switch (prop) {
    case VTERM_PROP_CURSORVISIBLE: cursorVisible_ = value != 0; break;
    case VTERM_PROP_ALTSCREEN: altScreen_ = value != 0; break;
    case VTERM_PROP_MOUSE: mouseMode_ = value; break;
    case VTERM_PROP_CURSORSHAPE:
      cursorShape_ = value == VTERM_PROP_CURSORSHAPE_UNDERLINE  ? CursorShape::kUnderline
                     : value == VTERM_PROP_CURSORSHAPE_BAR_LEFT ? CursorShape::kBar
                                                                : CursorShape::kBlock;
      break;
    default: break;
  }
}

// All waiting output is read before each test of the predicate, which therefore runs at least
// once, even with a zero timeout. A program that has ended stops the wait early, after that last
// test.
bool PtyTerminal::WaitFor(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    while (ReadSome(0ms)) {
    }
    if (predicate()) return true;
    const auto now = Clock::now();
    if (now >= deadline || exitStatus_) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
    // New output ends this wait at once. The cap of 20 ms has the predicate tested again even in
    // silence, since it may look at something other than the screen; with 7 ms left the wait is 7
    // ms.
    ReadSome(std::min(left, std::chrono::milliseconds(20)));
  }
}

bool PtyTerminal::WaitForText(std::string_view text, std::chrono::milliseconds timeout) {
  return WaitFor(
      [&] {
        // Rows are searched one at a time, so text that wraps onto the next row isn't found.
        for (int row = 1; row <= rows_; ++row)
          if (ScreenText(row).find(text) != std::string::npos) return true;
        return false;
      },
      timeout);
}

// Waits until no output has come for `quiet`, with `limit` as the upper bound for a program that
// never stops drawing. Each read starts the quiet time afresh.
void PtyTerminal::Settle(std::chrono::milliseconds quiet, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  auto last = Clock::now();
  while (Clock::now() < deadline) {
    if (ReadSome(10ms)) {
      last = Clock::now();
    } else if (Clock::now() - last >= quiet || exitStatus_) {
      return;
    }
  }
}

void PtyTerminal::Reap(bool block) {
  // A child can be waited for only once, so a stored status ends the matter; it is what the other
  // methods take as the sign that the program is gone.
  if (pid_ <= 0 || exitStatus_) return;
  int status = 0;
  const pid_t done = waitpid(pid_, &status, block ? 0 : WNOHANG);
  if (done == pid_) exitStatus_ = DecodeStatus(status);
}

std::optional<int> PtyTerminal::WaitExit(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!exitStatus_ && Clock::now() < deadline) {
    // Reading goes on while waiting, because a program blocked on a full output queue could never
    // reach its exit. The drain after the loop picks up its last words; on a timeout the result is
    // empty.
    ReadSome(10ms);
    Reap(false);
  }
  while (ReadSome(0ms)) {
  }
  return exitStatus_;
}

PtyTerminal::CellData PtyTerminal::Cell(int row, int column) const {
  CellData data{};
  // A place off the screen gives a zeroed cell, which CellChar turns into a space.
  if (row < 1 || row > rows_ || column < 1 || column > columns_) return data;
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &data.cell);
  return data;
}

char32_t PtyTerminal::CellChar(int row, int column) const {
  // Only the cell's first code point is taken, so combining marks are left out. Code 0 is a cell
  // never written or erased.
  const uint32_t code = Cell(row, column).cell.chars[0];
  return code == 0 ? U' ' : static_cast<char32_t>(code);
}

std::string PtyTerminal::CellText(int row, int column) const { return Utf8(CellChar(row, column)); }

// The row comes with its trailing spaces. It is UTF-8, so a byte offset found in it equals a
// column only while the text before it is ASCII.
std::string PtyTerminal::ScreenText(int row) const {
  std::string text;
  for (int column = 1; column <= columns_; ++column) text += CellText(row, column);
  return text;
}

namespace {
CellColour ToColour(VTermScreen* screen, VTermColor colour, bool foreground) {
  CellColour result;
  // Default and index are read before the conversion, which overwrites the colour in place. The
  // RGB values come from the palette as it is now, so a changed palette also shows in cells drawn
  // earlier.
  result.isDefault = foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour);
  if (!result.isDefault && VTERM_COLOR_IS_INDEXED(&colour)) result.index = colour.indexed.idx;
  vterm_screen_convert_color_to_rgb(screen, &colour);
  result.red = colour.rgb.red;
  result.green = colour.rgb.green;
  result.blue = colour.rgb.blue;
  return result;
}
}  // namespace

CellColour PtyTerminal::CellForeground(int row, int column) const {
  return ToColour(screen_, Cell(row, column).cell.fg, true);
}

CellColour PtyTerminal::CellBackground(int row, int column) const {
  return ToColour(screen_, Cell(row, column).cell.bg, false);
}

bool PtyTerminal::CellBold(int row, int column) const { return Cell(row, column).cell.attrs.bold; }
bool PtyTerminal::CellBlink(int row, int column) const { return Cell(row, column).cell.attrs.blink; }
bool PtyTerminal::CellReverse(int row, int column) const { return Cell(row, column).cell.attrs.reverse; }
bool PtyTerminal::CellUnderline(int row, int column) const {
  return Cell(row, column).cell.attrs.underline != 0;
}

int PtyTerminal::CursorRow() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return position.row + 1;
}

int PtyTerminal::CursorColumn() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return position.col + 1;
}

namespace {
// The folder of the test runner, where the build puts the main executable and the test tools too.
std::string RunnerFolder() {
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return "";
  // readlink adds no closing zero, so the length bounds the string. The slash is kept:
  // "/build/runner" gives "/build/".
  const std::string path(self, static_cast<size_t>(length));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}
}  // namespace

std::string TessalumBinary() {
  const char* path = std::getenv("TESSALUM_BINARY");
  // A variable that is set but empty counts as unset.
  if (path != nullptr && *path != '\0') return path;
  return RunnerFolder() + "tessalum";
}

std::string TestTool(const std::string& name) {
  if (const char* directory = std::getenv("TESSALUM_TEST_TOOLS"); directory != nullptr && *directory != '\0')
    return std::string(directory) + "/" + name;
  // Without a tools folder the tool is looked for beside the binary, so TESSALUM_BINARY moves
  // both: with "/out/tessalum" the tool key_echo is "/out/key_echo".
  const std::string binary = TessalumBinary();
  const size_t slash = binary.rfind('/');
  return slash == std::string::npos ? name : binary.substr(0, slash + 1) + name;
}

}  // namespace tessalum::e2e
