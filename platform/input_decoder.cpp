// Decoding of terminal bytes into BIOS keys and mouse reports.
#include "platform/input_decoder.h"

namespace tessalum {

InputDecoder::InputDecoder(std::vector<KeySequence>) {}

std::vector<InputEvent> InputDecoder::Feed(std::string_view bytes, uint64_t) {
  std::vector<InputEvent> events;
  for (char c : bytes) {
    InputEvent event{InputEvent::kKey};
    event.key = {static_cast<uint8_t>(c), 0};
    events.push_back(event);
  }
  return events;
}

std::vector<InputEvent> InputDecoder::Tick(uint64_t) { return {}; }

bool InputDecoder::Pending() const { return false; }

}  // namespace tessalum
