// The editor running in a pseudo-terminal, for the end-to-end tests and the benchmarks: started in
// a fresh temporary folder with an 8.3 name, directly (or through a launcher command, such as one
// that drops privileges) or as a job of an interactive shell (for Ctrl+Z and fg; the shell's prompt
// is "shell> "), with helpers to pass the title screen, wait for the start
// screen to be complete, send mouse reports as an xterm sends them (SGR encoding) and read the PC
// colour a cell shows (the nearest of the 16 VGA colours, whatever colour depth the terminal uses).
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/terminal/pc_colours.h"
#include "tests/e2e/support/pty_terminal.h"

namespace tessalum::e2e {

enum class AppLaunch {
  kDirect,
  kFromShell,
};

inline constexpr const char* kShellPrompt = "shell> ";

class AppSession {
 public:
  // A launcher (direct launch only) is a command and its arguments; the program's path is added as
  // its last argument, and the launcher is to end by running it in its own process. arguments
  // (direct launch only) follow the program's path on its command line.
  explicit AppSession(PtyOptions options = {}, AppLaunch launch = AppLaunch::kDirect,
                      const std::vector<std::string>& launcher = {},
                      const std::vector<std::string>& arguments = {})
      : folder_(MakeFolder()), terminal_(Launch(options, launch, launcher, arguments, folder_)) {
    // A prompt that never comes shows as a title that never comes.
    if (launch == AppLaunch::kFromShell && terminal_.WaitForText(kShellPrompt, 10s))
      terminal_.Send(TessalumBinary() + "\r");
  }
  ~AppSession() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  PtyTerminal& Terminal() { return terminal_; }
  const std::filesystem::path& Folder() const { return folder_; }

  bool WaitForTitle() { return terminal_.WaitForText("Press the Space Bar to Continue", 10s); }

  // Space on the title screen, then the background fill, the windows and the start highlight.
  bool StartEditing() {
    if (!WaitForTitle()) return false;
    terminal_.Send(" ");
    const bool ready = terminal_.WaitFor([this] { return StartScreenComplete(); }, 20s);
    terminal_.Settle();
    return ready;
  }

  bool StartScreenComplete() const {
    return terminal_.ScreenText(22).find("Tessalum LARGE font editor version 1.0") !=
               std::string::npos &&
           terminal_.CellText(21, 17) == "R" && terminal_.CellText(22, 10) == "L" &&
           terminal_.CellChar(3, 42) == U'\u2554' && PcForeground(3, 42) == 14;
  }

  // An SGR mouse report: button 0 left, 2 right; motion with a button held adds 32.
  void MousePress(int row, int column, int button = 0) { Send(button, row, column, 'M'); }
  void MouseDrag(int row, int column, int button = 0) { Send(button + 32, row, column, 'M'); }
  void MouseRelease(int row, int column, int button = 0) { Send(button, row, column, 'm'); }
  void Click(int row, int column) {
    MousePress(row, column);
    MouseRelease(row, column);
  }
  // Motion with no button down. The terminal draws the pointer over the cell it is on, so tests
  // move it onto the edit window's frame corner (2, 3) before they look at colours.
  void MouseMove(int row, int column) { Send(35, row, column, 'M'); }
  void PointerAside() {
    MouseMove(2, 3);
    terminal_.Settle();
  }

  int PcForeground(int row, int column) const {
    return NearestPc(terminal_.CellForeground(row, column));
  }
  int PcBackground(int row, int column) const {
    return NearestPc(terminal_.CellBackground(row, column));
  }

  // The PC colour (0-15) whose VGA value lies nearest to what the cell shows.
  static int NearestPc(const CellColour& colour) {
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (int pc = 0; pc < 16; ++pc) {
      const Rgb vga = VgaColour(pc);
      const long dr = long{colour.red} - vga.red, dg = long{colour.green} - vga.green,
                 db = long{colour.blue} - vga.blue;
      const long distance = dr * dr + dg * dg + db * db;
      if (distance < bestDistance) {
        bestDistance = distance;
        best = pc;
      }
    }
    return best;
  }

 private:
  // A fresh folder under the temporary folder with an 8.3 name of its own: the DOS alias of a long
  // name depends on the other long names beside it, which parallel tests create and remove, so the
  // start-up path the program recorded could name another folder a moment later.
  static std::filesystem::path MakeFolder() {
    std::random_device seed;
    for (;;) {
      char name[16];
      std::snprintf(name, sizeof name, "TE%06X", static_cast<unsigned>(seed() & 0xFFFFFF));
      std::filesystem::path path = std::filesystem::temp_directory_path() / name;
      if (std::filesystem::create_directory(path)) return path;
    }
  }
  static PtyTerminal Launch(PtyOptions options, AppLaunch launch, const std::vector<std::string>& launcher,
                            const std::vector<std::string>& programArguments, const std::filesystem::path& folder) {
    if (options.workingDirectory.empty()) options.workingDirectory = folder.string();
    if (launch == AppLaunch::kDirect && !launcher.empty()) {
      std::vector<std::string> arguments(launcher.begin() + 1, launcher.end());
      arguments.push_back(TessalumBinary());
      arguments.insert(arguments.end(), programArguments.begin(), programArguments.end());
      return PtyTerminal(launcher.front(), arguments, options);
    }
    if (launch == AppLaunch::kDirect) return PtyTerminal(TessalumBinary(), programArguments, options);
    options.environment.push_back(std::string("PS1=") + kShellPrompt);
    options.environment.push_back("HISTFILE=/dev/null");
    return PtyTerminal("/bin/bash", {"--norc", "--noprofile", "-i"}, options);
  }
  void Send(int code, int row, int column, char final) {
    terminal_.Send("\033[<" + std::to_string(code) + ";" + std::to_string(column) + ";" +
                   std::to_string(row) + final);
  }

  std::filesystem::path folder_;
  PtyTerminal terminal_;
};

// Alt+X, and Y should the question of a changed font ("Quit and Discard <Y or N> ?") come up first.
inline void QuitDiscardingChanges(AppSession& app) {
  PtyTerminal& t = app.Terminal();
  t.Send("\033x");
  const auto asked = [&] { return t.ScreenText(20).find("Quit and Discard") != std::string::npos; };
  if (t.WaitFor([&] { return asked() || t.Exited() || !t.AltScreen(); }) && asked()) t.Send("y");
}

}  // namespace tessalum::e2e
