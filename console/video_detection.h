// Classification of the display adapter from the video BIOS answers and the BIOS data area, done
// once: it sets the VideoState (screen base, retrace port, videoKind) and later calls return the
// stored kind without probing again.
#pragma once

#include <cstdint>

#include "console/console.h"

namespace tessalum {

// The values of VideoState::videoKind.
namespace video_kind {
inline constexpr int16_t kMonochrome = 1;
inline constexpr int16_t kHercules = 2;
inline constexpr int16_t kCga = 3;
inline constexpr int16_t kEgaMonochrome = 4;
inline constexpr int16_t kEgaColour = 5;
inline constexpr int16_t kVgaMonochrome = 6;
inline constexpr int16_t kVgaColour = 7;
inline constexpr int16_t kMcgaMonochrome = 8;
inline constexpr int16_t kOtherCombination = 9;
inline constexpr int16_t kEgaColourHighSwitches = 10;
inline constexpr int16_t kVgaMonochromeOnColourPort = 11;
}  // namespace video_kind

// The video kind (1-11); sets the VideoState on the first call.
int16_t DetectVideo(Console& console);

}  // namespace tessalum
