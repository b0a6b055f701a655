// The headless backend for tests: an instant clock, scripted keys and mouse reports, readable screen
// memory and no terminal. Time only passes when the program sleeps or reads the clock (each reading
// advances it by clockStepNanos, a microsecond unless set, so loops that wait for a tick end). Each
// Service delivers the next scripted item; a program that keeps waiting for input after the script
// is spent (one wait without a time limit, or many polls) gets a ScriptExhausted exception instead
// of hanging the test. The host counts its polls and waits and the frames a terminal would take. A test can look in while the program runs:
// a Call item runs when the program reaches it (the program waits for input there), and onSleep
// runs at the start of every sleep (what a pause shows; keys a user types during it). An End item
// stands for a termination request.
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

// A scripted termination request ended the run (after the program's ending save ran).
class EndedByRequest : public std::runtime_error {
 public:
  EndedByRequest() : std::runtime_error("headless run ended by a termination request") {}
};

class HeadlessHost : public Host {
 public:
  struct Item {
    enum Kind { kKey,
                kMouse,
                kIdle,
                kCall,
                kEnding } kind;
    BiosKey key{};
    EndingRequest ending = EndingRequest::kOther;
    MouseReport mouse{};
    std::function<void(Pc&)> call{};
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
  HeadlessHost& Click(int row, int column);                          // press and release at a cell
  HeadlessHost& Idle(int polls = 1);                                 // polls that deliver nothing
  HeadlessHost& Call(std::function<void(Pc&)> call);                 // runs at its turn, delivers nothing
  // At its turn, as a signal served by the terminal backend: the ending save runs, its line goes to
  // endingLine, and EndedByRequest is thrown.
  HeadlessHost& End(EndingRequest request);
  std::size_t ScriptLeft() const { return script_.size(); }

  // Given the machine and the length of the sleep; may look at the screen or push keys.
  std::function<void(Pc&, uint64_t nanos)> onSleep;
  int bells = 0;
  std::string endingLine;
  uint64_t sleptNanos = 0;
  // How many consecutive empty polls count as "the program waits for ever".
  int patience = 200000;
  // How far each reading of the clock moves it.
  uint64_t clockStepNanos = 1000;

  // Services that returned at once, that could block for a while, and that had no time limit.
  int polls = 0;
  int timedWaits = 0;
  int blockingWaits = 0;
  // Services and sleeps at which a terminal would capture and compare a frame.
  int frameCaptures = 0;

 private:
  std::deque<Item> script_;
  uint64_t now_ = 0;
  int emptyPolls_ = 0;
};

}  // namespace tessalum
