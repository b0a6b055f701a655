// The text render reads from standard input, taken piece by piece so that only one piece is held:
// decoded strictly from UTF-8 (a sequence may be split between two pieces) with each CR LF read as
// LF. A malformed sequence is named by the offset of its first byte in the whole input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessalum {

class TextInputDecoder {
 public:
  // The characters of the next bytes into codes (replacing what it held); a sequence or a CR that
  // the bytes end in is held back for the next piece. Nothing on success; otherwise the offset of
  // the malformed sequence, codes then holding the characters before it.
  std::optional<uint64_t> Decode(std::string_view bytes, std::u32string& codes);
  // The end of the input: what was held back, into codes. The offset of a sequence cut short by the
  // end, if one is.
  std::optional<uint64_t> Finish(std::u32string& codes);

 private:
  void Put(char32_t code, std::u32string& codes);

  std::string held_;       // the start of a sequence the last piece ended in
  uint64_t consumed_ = 0;  // bytes of the pieces before the next
  bool heldCr_ = false;    // the last character was a CR: it is dropped when a LF follows
};

}  // namespace tessalum
