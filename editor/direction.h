// The four directions of a marker move or a shift of the drawing. Row markers move up or down,
// column markers left or right; the drawing shifts in any of the four.
#pragma once

namespace tessalum {

enum class Direction {
  kUp,
  kDown,
  kLeft,
  kRight,
};

}  // namespace tessalum
