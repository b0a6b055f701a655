// Moving one guide marker one step, with its labels kept right: moving Z redraws A, B and D (their
// labels count from Z), moving L redraws R.
#pragma once

#include "console/console.h"
#include "editor/direction.h"
#include "editor/guide_markers.h"
#include "common/shared_tables.h"

namespace tessalum {

// letter: A, B, Z, D (up or down) or L, R (left or right). The main loop refuses moves that break
// the marker order beforehand; a move MarkerMoveAllowed rejects, or any other letter, does nothing.
void MoveMarker(Console& console, const SharedTables& tables, GuideMarkers& markers, char letter,
                Direction direction);

}  // namespace tessalum
