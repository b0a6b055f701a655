// The font being built: for each of the 78 characters of the character set a saved flag (-1 stored;
// any other value, 0 being the only one written, empty) and an image of the edit grid's 224 cells,
// row by row, each cell a word with the character in its low byte and the attribute in its high
// byte. The flags and the images are two arrays in index order, because a font file copies each as
// one block. Erasing clears a flag and leaves the image's cells in place.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "common/grid_geometry.h"
#include "common/shared_tables.h"

namespace tessalum {

struct FontStore {
  std::array<int16_t, kCharacterCount> savedFlags{};
  std::array<uint16_t, kCharacterCount * kGridCells> images{};

  static bool ValidIndex(int index) { return index >= 1 && index <= kCharacterCount; }
  // Flag and image of character index 1-78. An index outside 1-78 reaches a scratch slot that is
  // not part of the font, so a stray index never touches memory outside the store.
  int16_t& Flag(int index) { return ValidIndex(index) ? savedFlags[Slot(index)] : scratchFlag; }
  int16_t Flag(int index) const { return ValidIndex(index) ? savedFlags[Slot(index)] : 0; }
  bool Stored(int index) const { return Flag(index) == kStoredFlag; }
  // The flag a font file holds for a stored character (-1) or an empty one (0).
  void SetStored(int index, bool stored) { Flag(index) = stored ? kStoredFlag : int16_t{0}; }

  static constexpr int16_t kStoredFlag = -1;
  std::span<uint16_t> Image(int index) {
    if (!ValidIndex(index)) return scratchImage;
    return std::span<uint16_t>(images).subspan(Offset(index), kGridCells);
  }
  std::span<const uint16_t> Image(int index) const {
    if (!ValidIndex(index)) return scratchImage;
    return std::span<const uint16_t>(images).subspan(Offset(index), kGridCells);
  }

  int16_t scratchFlag = 0;
  std::array<uint16_t, kGridCells> scratchImage{};

 private:
  static std::size_t Slot(int index) { return static_cast<std::size_t>(index - 1); }
  static std::size_t Offset(int index) { return static_cast<std::size_t>(CharacterImageOffset(index)); }
};

// True when some slot is stored.
bool AnyCharacterSaved(const FontStore& store);

}  // namespace tessalum
