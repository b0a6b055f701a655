// Keyboard services over the BIOS keyboard: a read that does not wait (an empty, one-character or
// two-character key string), a wait for one keystroke, a wait for a fresh key as a number (the
// character code 1-255, or the negated scan code of an extended key), and emptying the type-ahead
// buffer through its head and tail words.
#pragma once

#include <cstdint>
#include <string>

#include "console/console.h"

namespace tessalum {

// Scan codes of the extended keys the program acts on.
namespace scan {
inline constexpr uint8_t kAltR = 19;
inline constexpr uint8_t kAltX = 45;
inline constexpr uint8_t kAltC = 46;
inline constexpr uint8_t kF1 = 59;
inline constexpr uint8_t kF2 = 60;
inline constexpr uint8_t kF3 = 61;
inline constexpr uint8_t kHome = 71;
inline constexpr uint8_t kUp = 72;
inline constexpr uint8_t kPageUp = 73;
inline constexpr uint8_t kLeft = 75;
inline constexpr uint8_t kRight = 77;
inline constexpr uint8_t kEnd = 79;
inline constexpr uint8_t kDown = 80;
inline constexpr uint8_t kPageDown = 81;
inline constexpr uint8_t kInsert = 82;
inline constexpr uint8_t kDelete = 83;
inline constexpr uint8_t kCtrlLeft = 115;
}  // namespace scan

// Character codes of the ordinary keys the windows answer to.
inline constexpr char kEnterKey = 13;
inline constexpr char kEscKey = 27;

// "" when no key waits; one character for an ordinary key; character 0 then the scan code for an
// extended key. Removes the key it returns.
std::string ReadKeyNoWait(Console& console);
// Waits for one keystroke and returns its character code as a one-character string (character 0 for
// an extended key, whose scan code is not kept for a later read). Echoes nothing.
std::string WaitKeyChar(Console& console);
// Discards every key typed ahead, waits for a new key and returns its character code (1-255), or
// 0 - scan code for an extended key.
int16_t WaitKey(Console& console);
// Discards every key typed ahead: head and tail of the type-ahead buffer both go to its first slot.
void FlushKeyboard(Console& console);

}  // namespace tessalum
