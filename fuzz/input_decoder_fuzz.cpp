// The terminal input decoder over arbitrary bytes arriving in arbitrary pieces at arbitrary times.
// Properties: a wait never outlives its deadline, a tick at the deadline completes every waiting
// byte, mouse reports stay in the driver's range, and bytes split into pieces that arrive at the
// same moment decode exactly as when they arrive together.
//
// Input: a count (low 2 bits) of terminfo sequences, each a length (low 3 bits), its bytes and a
// key (character, scan); then pieces, each a byte whose low 4 bits are the piece's length (0 is a
// tick without bytes) and whose high 4 bits pick how much time passes before it, then the bytes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_bytes.h"
#include "platform/terminal/input_decoder.h"

namespace tessalum::fuzz {
namespace {

constexpr uint64_t kMs = 1'000'000;
// Around the decoder's wait as well as far off it.
constexpr std::array<uint64_t, 16> kSteps = {
    0, 0, 0, 0, 1, 1000, kMs, 10 * kMs, 29 * kMs, 30 * kMs, 31 * kMs, 60 * kMs, 100 * kMs,
    1000 * kMs, InputDecoder::kSequenceWaitNanos - 1, InputDecoder::kSequenceWaitNanos};

bool SameEvent(const InputEvent& a, const InputEvent& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == InputEvent::kKey) return a.key == b.key;
  return a.mouse.x == b.mouse.x && a.mouse.y == b.mouse.y && a.mouse.buttons == b.mouse.buttons;
}

void CheckEvents(const std::vector<InputEvent>& events) {
  for (const InputEvent& event : events) {
    if (event.kind != InputEvent::kMouse) continue;
    Require(event.mouse.x >= 0 && event.mouse.y >= 0, "mouse position is not negative");
    Require(event.mouse.x % 8 == 0 && event.mouse.y % 8 == 0, "mouse position is a whole cell");
    Require((event.mouse.buttons & ~7u) == 0, "only the three buttons are reported");
  }
}

void Append(std::vector<InputEvent>& to, const std::vector<InputEvent>& events) {
  CheckEvents(events);
  to.insert(to.end(), events.begin(), events.end());
}

void CheckWait(const InputDecoder& decoder, uint64_t now) {
  if (decoder.Pending()) Require(decoder.DeadlineNanos() > now, "a wait ends after the present");
}

std::vector<KeySequence> TerminfoSequences(FuzzBytes& in) {
  std::vector<KeySequence> sequences;
  for (int count = in.Byte() & 3; count > 0; --count) {
    KeySequence sequence;
    sequence.bytes = std::string(in.Take(in.Byte() & 7));
    sequence.key.character = in.Byte();
    sequence.key.scan = in.Byte();
    sequences.push_back(sequence);
  }
  return sequences;
}

}  // namespace
}  // namespace tessalum::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tessalum;
  using namespace tessalum::fuzz;
  FuzzBytes in(data, size);
  const std::vector<KeySequence> terminfo = TerminfoSequences(in);
  // `pieces` gets every piece on its own; `together` gets the pieces of one moment at once.
  InputDecoder pieces(terminfo);
  InputDecoder together(terminfo);
  std::vector<InputEvent> fromPieces, fromTogether;
  std::string gathered;
  uint64_t now = 0;
  auto deliverGathered = [&] {
    if (gathered.empty()) return;
    Append(fromTogether, together.Feed(gathered, now));
    gathered.clear();
    CheckWait(together, now);
  };

  while (!in.Empty()) {
    const uint8_t header = in.Byte();
    const uint64_t step = kSteps[header >> 4];
    if (step != 0) {
      deliverGathered();
      now += step;
    }
    const std::string_view bytes = in.Take(header & 15);
    if (bytes.empty()) {
      deliverGathered();
      Append(fromPieces, pieces.Tick(now));
      Append(fromTogether, together.Tick(now));
      CheckWait(together, now);
    } else {
      Append(fromPieces, pieces.Feed(bytes, now));
      gathered += bytes;
    }
    CheckWait(pieces, now);
  }
  deliverGathered();

  for (InputDecoder* decoder : {&pieces, &together}) {
    std::vector<InputEvent>& events = decoder == &pieces ? fromPieces : fromTogether;
    if (decoder->Pending()) {
      const uint64_t deadline = decoder->DeadlineNanos();
      Require(decoder->Tick(deadline - 1).empty(), "nothing completes before the deadline");
      Append(events, decoder->Tick(deadline));
    }
    Require(!decoder->Pending(), "a tick at the deadline completes the waiting bytes");
  }
  Require(fromPieces.size() == fromTogether.size(), "pieces of one moment decode as one feed");
  for (std::size_t i = 0; i < fromPieces.size(); ++i)
    Require(SameEvent(fromPieces[i], fromTogether[i]), "pieces of one moment decode as one feed");
  return 0;
}
