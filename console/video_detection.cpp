// Display adapter classification.
#include "console/video_detection.h"

namespace tessalum {

int16_t DetectVideo(Console&) { return video_kind::kVgaColour; }

}  // namespace tessalum
