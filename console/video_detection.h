// Classification of the display adapter from the video BIOS answers and the BIOS data area, done
// once: it sets the VideoState (screen base, retrace port, videoKind) and later calls return the
// stored kind without probing again.
#pragma once

#include <cstdint>

#include "console/console.h"

namespace tessalum {

// The video kind; sets the VideoState on the first call.
VideoKind DetectVideo(Console& console);

}  // namespace tessalum
