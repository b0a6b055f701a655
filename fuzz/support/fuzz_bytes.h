// Reading a fuzzer's input from the front as small numbers and byte runs, and stopping a run when a
// property fails. Reads past the end give zeros and empty runs, so every input is a valid one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tessalum::fuzz {

class FuzzBytes {
 public:
  FuzzBytes(const uint8_t* data, std::size_t size)
      : bytes_(reinterpret_cast<const char*>(data), size) {}

  bool Empty() const { return bytes_.empty(); }
  std::size_t Left() const { return bytes_.size(); }

  uint8_t Byte() {
    if (bytes_.empty()) return 0;
    const auto byte = static_cast<uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    return byte;
  }
  // Little-endian, as the seed files are written.
  uint16_t Word() {
    const uint16_t low = Byte();
    return static_cast<uint16_t>(low | (Byte() << 8));
  }
  int16_t SignedWord() { return static_cast<int16_t>(Word()); }
  int32_t SignedDword() {
    const uint32_t low = Word();
    return static_cast<int32_t>(low | (static_cast<uint32_t>(Word()) << 16));
  }
  // Up to count bytes (fewer at the end of the input).
  std::string_view Take(std::size_t count) {
    const std::string_view run = bytes_.substr(0, count);
    bytes_.remove_prefix(run.size());
    return run;
  }
  std::string_view Rest() { return Take(bytes_.size()); }

 private:
  std::string_view bytes_;
};

// A failed property is a finding: say which and abort, so the fuzzer keeps the input.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %s\n", property);
  std::abort();
}

}  // namespace tessalum::fuzz
