// The key_echo tool in a pseudo-terminal, for the input tests: sends bytes and reads back the
// numbered lines the tool logs for each key and mouse change, without their numbers.
#pragma once

#include <string>
#include <vector>

#include "tests/e2e/support/pty_terminal.h"

namespace tessalum::e2e {

class InputEcho {
 public:
  explicit InputEcho(PtyOptions options = {}) : term(TestTool("key_echo"), {}, std::move(options)) {
    started = term.WaitForText("KEY ECHO");
  }

  // Sends the bytes and waits until `count` more events are logged; returns all events logged
  // since the previous call (more than count if more came). Empty entries mark a timeout.
  std::vector<std::string> Send(const std::string& bytes, int count,
                                std::chrono::milliseconds timeout = 10s) {
    term.Send(bytes);
    const int target = seen_ + count;
    term.WaitFor([&] { return Events() >= target; }, timeout);
    std::vector<std::string> lines = LinesAfter(seen_);
    seen_ = Events();
    return lines;
  }

  // The event count the header shows.
  int Events() const {
    const std::string header = term.ScreenText(1);
    const std::size_t at = header.find("events=");
    return at == std::string::npos ? -1 : std::stoi(header.substr(at + 7));
  }

  std::string Header() const { return term.ScreenText(1); }

  PtyTerminal term;
  bool started = false;

 private:
  std::vector<std::string> LinesAfter(int number) const {
    std::vector<std::string> lines;
    for (int row = 3; row <= term.Rows(); ++row) {
      std::string text = term.ScreenText(row);
      const std::size_t space = text.find(' ');
      if (space == std::string::npos || space == 0) continue;
      if (text.find_first_not_of("0123456789") != space) continue;
      if (std::stoi(text.substr(0, space)) <= number) continue;
      text = text.substr(space + 1);
      text.erase(text.find_last_not_of(' ') + 1);
      lines.push_back(text);
    }
    return lines;
  }

  int seen_ = 0;
};

}  // namespace tessalum::e2e
