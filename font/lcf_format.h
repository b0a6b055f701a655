// The bytes of a font file: the 12-byte header (the 8 characters "TESSALUM", the version word and
// the check word), the 78 saved flags and the 78 images of 224 cells, every word little-endian and
// no padding between the blocks: 35,112 bytes in all. The flags and images are the store's two
// arrays byte for byte, an empty slot's cells included. A file is of another format only when both
// its signature and its check word differ from the program's header; the version word is not
// examined.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/shared_tables.h"
#include "font/font_store.h"

namespace tessalum {

// A whole font file's bytes, kLcfFileBytes long.
using LcfBytes = std::vector<uint8_t>;

// The file's bytes for the program's header and the store.
LcfBytes EncodeFontFile(const LcfHeader& header, const FontStore& store);

// The header in the file's first 12 bytes (zeros where the file has fewer).
LcfHeader DecodeLcfHeader(std::span<const uint8_t> bytes);

// True when both the signature and the check word of bytes (the file's first 12 bytes, zeros where
// the file has fewer) differ from the program's header.
bool HeaderRejected(std::span<const uint8_t> bytes, const LcfHeader& header);

// The store's flags and images from a whole file's bytes; fewer than kLcfFileBytes change nothing.
void DecodeFontFile(std::span<const uint8_t> bytes, FontStore& store);

// The header, flag and image blocks of bytes in file order, kLcfHeaderBytes, kLcfFlagBytes and
// kLcfImageBytes long, each kept within bytes: the counts the reader and the writer pass to the DOS
// services.
std::array<std::span<uint8_t>, 3> LcfBlocks(LcfBytes& bytes);

}  // namespace tessalum
