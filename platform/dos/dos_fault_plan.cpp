// The faults set up on the DOS stand-in: drive conditions by letter, injected faults in order.
#include "platform/dos/dos_fault_plan.h"

#include <algorithm>

namespace tessalum {

// Drive conditions sit in one array indexed by letter, 'c' and 'C' both giving slot 2, and
// injected faults wait in a list in the order they were added. The setters here find their drive
// by letter and do nothing for a character outside A to Z.
DosDriveFaults* DosFaultPlan::DriveOfLetter(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return nullptr;
  return &drives_[static_cast<std::size_t>(letter - 'A')];
}

void DosFaultPlan::SetNotReady(char letter, bool notReady) {
  if (DosDriveFaults* drive = DriveOfLetter(letter)) drive->notReady = notReady;
}

void DosFaultPlan::SetWriteProtected(char letter, bool writeProtected) {
  if (DosDriveFaults* drive = DriveOfLetter(letter)) drive->writeProtected = writeProtected;
}

void DosFaultPlan::SetDiskFullAfter(char letter, std::optional<uint64_t> bytes) {
  if (DosDriveFaults* drive = DriveOfLetter(letter)) drive->bytesLeft = bytes;
}

void DosFaultPlan::SetGeneralFailure(char letter, bool failing) {
  if (DosDriveFaults* drive = DriveOfLetter(letter)) drive->generalFailure = failing;
}

std::optional<DosFault> DosFaultPlan::TakeInjected(uint8_t function) {
  // With two faults waiting for one function, the earlier is used up first; the later one's
  // passFirst stays untouched until then.
  auto due = std::find_if(injected_.begin(), injected_.end(),
                          [function](const DosFault& fault) { return fault.function == function; });
  if (due == injected_.end()) return std::nullopt;
  if (due->passFirst > 0) {
    --due->passFirst;
    return std::nullopt;
  }
  // Copied out first, because erase invalidates the iterator.
  const DosFault fault = *due;
  injected_.erase(due);
  return fault;
}

}  // namespace tessalum
