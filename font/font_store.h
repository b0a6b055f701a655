// The font being built: for each of the 78 characters of the character set a saved flag (-1 stored;
// any other value, 0 being the only one written, empty) and an image of the edit grid's 224 cells,
// row by row, each cell a word with the character in its low byte and the attribute in its high
// byte. The flags and the images are two arrays in index order, because a font file copies each as
// one block. Erasing clears a flag and leaves the image's cells in place.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "common/shared_tables.h"

namespace tessalum {

inline constexpr int kCellsPerImage = 224;  // 14 rows of 16 cells

struct FontStore {
  std::array<int16_t, kCharacterCount> savedFlags{};
  std::array<uint16_t, kCharacterCount * kCellsPerImage> images{};

  static bool ValidIndex(int index) { return index >= 1 && index <= kCharacterCount; }
  // Flag and image of character index 1-78; the caller keeps the index in range.
  int16_t& Flag(int index) { return savedFlags[static_cast<std::size_t>(index - 1)]; }
  int16_t Flag(int index) const { return savedFlags[static_cast<std::size_t>(index - 1)]; }
  bool Stored(int index) const { return ValidIndex(index) && Flag(index) == -1; }
  std::span<uint16_t> Image(int index) {
    return std::span<uint16_t>(images).subspan(static_cast<std::size_t>(index - 1) * kCellsPerImage,
                                                kCellsPerImage);
  }
  std::span<const uint16_t> Image(int index) const {
    return std::span<const uint16_t>(images).subspan(
        static_cast<std::size_t>(index - 1) * kCellsPerImage, kCellsPerImage);
  }
};

// Sets result to -1 when some slot is stored; leaves it untouched otherwise (the caller sets 0).
void AnyCharacterSaved(const FontStore& store, int16_t& result);

}  // namespace tessalum
