// The cells a fast drag passed over without the pointer being seen there: the straight line between
// two pointer cells, as the cells nearest to it, one per step along the longer axis. A drag paints
// them in order, so a stroke has no gaps however fast the pointer moved.
#pragma once

#include <vector>

#include "common/shared_tables.h"

namespace tessalum {

// The cells strictly between from and to, in order from from; none when the two are the same cell
// or neighbours (also diagonal ones).
std::vector<CellPosition> CellsBetween(CellPosition from, CellPosition to);

}  // namespace tessalum
