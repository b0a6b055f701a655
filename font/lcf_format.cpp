// Encoding and decoding the font file's bytes, one little-endian word at a time.
#include "font/lcf_format.h"

#include <algorithm>

namespace tessalum {

namespace {

// The signature fills bytes 0-7, the version word 8-9 and the check word 10-11; the flags start at
// 12.
constexpr std::size_t kVersionOffset = 8;
constexpr std::size_t kCheckOffset = 10;

// Low byte first: 0x0741 is stored as 41 07. The caller keeps offset + 1 inside bytes.
void PutWord(LcfBytes& bytes, std::size_t offset, uint16_t word) {
  bytes[offset] = static_cast<uint8_t>(word & 0xFF);
  bytes[offset + 1] = static_cast<uint8_t>(word >> 8);
}

uint16_t WordAt(std::span<const uint8_t> bytes, std::size_t offset) {
  return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

}  // namespace

// The offset runs on without gaps: flags from 12, images from 168 (12 + 78 * 2), ending at 35,112.
// A flag of -1 becomes FF FF.
LcfBytes EncodeFontFile(const LcfHeader& header, const FontStore& store) {
  LcfBytes bytes(kLcfFileBytes, 0);
  std::copy(header.signature.begin(), header.signature.end(), bytes.begin());
  PutWord(bytes, kVersionOffset, header.version);
  PutWord(bytes, kCheckOffset, header.check);
  std::size_t offset = kLcfHeaderBytes;
  for (int16_t flag : store.savedFlags) {
    PutWord(bytes, offset, static_cast<uint16_t>(flag));
    offset += 2;
  }
  for (uint16_t cell : store.images) {
    PutWord(bytes, offset, cell);
    offset += 2;
  }
  return bytes;
}

LcfHeader DecodeLcfHeader(std::span<const uint8_t> bytes) {
  // The zero-filled copy lets a file of under 12 bytes be decoded without reading past its end.
  std::array<uint8_t, kLcfHeaderBytes> found{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), found.size()), found.begin());
  LcfHeader header;
  std::copy_n(found.begin(), header.signature.size(), header.signature.begin());
  header.version = WordAt(found, kVersionOffset);
  header.check = WordAt(found, kCheckOffset);
  return header;
}

bool HeaderRejected(std::span<const uint8_t> bytes, const LcfHeader& header) {
  const LcfHeader found = DecodeLcfHeader(bytes);
  // One match is enough: a damaged signature passes when the check word is right. Length is not
  // judged here; the reader compares its byte count.
  return found.signature != header.signature && found.check != header.check;
}

void DecodeFontFile(std::span<const uint8_t> bytes, FontStore& store) {
  // Checked before the first assignment, so the store is never half changed.
  if (bytes.size() < kLcfFileBytes) return;
  std::size_t offset = kLcfHeaderBytes;
  for (int16_t& flag : store.savedFlags) {
    flag = static_cast<int16_t>(WordAt(bytes, offset));
    offset += 2;
  }
  for (uint16_t& cell : store.images) {
    cell = WordAt(bytes, offset);
    offset += 2;
  }
}

std::array<std::span<uint8_t>, 3> LcfBlocks(LcfBytes& bytes) {
  constexpr std::array<std::size_t, 3> lengths = {kLcfHeaderBytes, kLcfFlagBytes, kLcfImageBytes};
  std::array<std::span<uint8_t>, 3> blocks;
  std::span<uint8_t> rest(bytes);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const std::size_t length = std::min(lengths[i], rest.size());
    blocks[i] = rest.first(length);
    rest = rest.subspan(length);
  }
  return blocks;
}

}  // namespace tessalum
