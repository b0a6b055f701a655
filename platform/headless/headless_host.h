// The headless backend for tests: an instant clock, scripted keys and mouse reports, readable screen
// memory and no terminal. Time only passes when the program sleeps or reads the clock (each reading
// advances it by a microsecond, so loops that wait for a tick end). Each Service delivers the next
// scripted item; a program that keeps waiting for input after the script is spent gets a
// ScriptExhausted exception instead of hanging the test.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/pc/host.h"
#include "platform/pc/keyboard_bios.h"
#include "platform/pc/mouse_driver.h"

namespace tessalum {

class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("headless input script exhausted") {}
};

class HeadlessHost : public Host {
 public:
  struct Item {
    enum Kind { kKey, kMouse, kIdle } kind;
    BiosKey key{};
    MouseReport mouse{};
  };

  uint64_t NowNanos() override;
  void Service(Pc& pc, uint64_t waitNanos) override;
  void Sleep(Pc& pc, uint64_t nanos) override;
  void Bell() override { ++bells; }

  // Script building.
  HeadlessHost& Key(uint8_t character, uint8_t scan = 0);
  HeadlessHost& ExtendedKey(uint8_t scan) { return Key(0, scan); }
  HeadlessHost& Text(const std::string& text);  // ordinary keys, one per character
  HeadlessHost& Mouse(int16_t x, int16_t y, uint16_t buttons);
  HeadlessHost& MouseAtCell(int row, int column, uint16_t buttons);  // 1-based cell
  HeadlessHost& Click(int row, int column);       // press and release at a cell
  HeadlessHost& Idle(int polls = 1);              // polls that deliver nothing
  std::size_t ScriptLeft() const { return script_.size(); }

  int bells = 0;
  uint64_t sleptNanos = 0;
  // Called at every sleep, so that a test can look at the screen while a timed message is shown.
  std::function<void()> onSleep;
  // How many consecutive empty polls count as "the program waits for ever".
  int patience = 200000;

 private:
  std::deque<Item> script_;
  uint64_t now_ = 0;
  int emptyPolls_ = 0;
};

}  // namespace tessalum
