// The transforms render and sheet apply to a whole picture of cells, as toilet's filters are
// named and joined ("crop:flop:border"): crop takes off the blank rows and columns around what
// shows; flip turns it upside down and flop left to right, 180 does both; left and right turn it a
// quarter turn; border draws a single-line frame around it. Turning a picture turns each glyph too
// (common/glyph_mirror.h), so that ╔ flopped is ╗; a glyph code page 437 has no image of stays
// itself and is reported. Filters apply in the order given; a border that would make the picture
// larger than the cells allowed ends them, so that a chain of borders cannot grow without bound.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/glyph_cut.h"

namespace tessalum {

enum class PictureFilter {
  kCrop,
  kFlip,
  kFlop,
  kHalfTurn,
  kLeft,
  kRight,
  kBorder,
};

// The filters of a list joined by ':' added to filters; empty on success, else what is wrong.
std::string ReadPictureFilters(std::string_view list, std::vector<PictureFilter>& filters);

// The names filters take, for messages and help.
inline constexpr std::string_view kPictureFilterNames = "crop, flip, flop, 180, left, right, border";

struct FilteredPicture {
  Glyph picture;
  std::set<uint8_t> withoutImage;  // glyph codes that were turned but have no true image
  bool tooLarge = false;           // a filter would have passed mostCells: picture is then empty
};

FilteredPicture ApplyPictureFilters(Glyph picture, std::span<const PictureFilter> filters,
                                    int64_t mostCells = std::numeric_limits<int64_t>::max());

// "code page 437 has no mirror image of: R F" (the glyphs as UTF-8), for a warning.
std::string WithoutImageText(const std::set<uint8_t>& glyphs);

}  // namespace tessalum
