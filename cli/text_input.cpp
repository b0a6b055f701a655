// Decoding standard input's text in pieces.
#include "cli/text_input.h"

#include "platform/text/utf8.h"

namespace tessalum {

// Turns standard input, handed over in pieces, into characters, with each CR LF read as LF. Decode
// first completes the sequence left in held_, then walks the rest of the piece, and passes each
// character through Put, which holds a CR back until the next one is known. Finish must come after
// the last piece to release that CR or report a sequence cut short.
void TextInputDecoder::Put(char32_t code, std::u32string& codes) {
  // CR CR LF comes out as CR LF: the second CR releases the first, and the LF drops the second.
  if (heldCr_ && code != U'\n') codes.push_back(U'\r');
  heldCr_ = code == U'\r';
  if (!heldCr_) codes.push_back(code);
}

std::optional<uint64_t> TextInputDecoder::Decode(std::string_view bytes, std::u32string& codes) {
  codes.clear();
  const uint64_t start = consumed_;
  consumed_ += bytes.size();
  std::size_t at = 0;
  // A sequence split by the end of the last piece is completed from the start of this one.
  const uint64_t heldStart = start - held_.size();
  while (!held_.empty() && at < bytes.size()) {
    held_.push_back(bytes[at++]);
    char32_t code = 0;
    const int length = DecodeUtf8Sequence(held_, code);
    // If the piece runs out here, held_ simply waits for the next call.
    if (length == kUtf8CutShort) continue;
    if (length == 0) return heldStart;
    Put(code, codes);
    held_.clear();
  }
  while (at < bytes.size()) {
    const unsigned char first = static_cast<unsigned char>(bytes[at]);
    if (first < 0x80) {
      Put(first, codes);
      ++at;
      continue;
    }
    char32_t code = 0;
    const int length = DecodeUtf8Sequence(bytes.substr(at), code);
    if (length == kUtf8CutShort) {
      held_.assign(bytes.substr(at));
      return std::nullopt;
    }
    if (length == 0) return start + at;
    Put(code, codes);
    at += static_cast<std::size_t>(length);
  }
  return std::nullopt;
}

std::optional<uint64_t> TextInputDecoder::Finish(std::u32string& codes) {
  codes.clear();
  // consumed_ already counts the held bytes: 10 bytes in with 2 held gives offset 8.
  if (!held_.empty()) return consumed_ - held_.size();
  if (heldCr_) codes.push_back(U'\r');
  heldCr_ = false;
  return std::nullopt;
}

}  // namespace tessalum
