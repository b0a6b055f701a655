// Display adapter classification over the video BIOS answers, in a fixed order: the Hercules
// status bit, the display-combination codes 7 and 8, the EGA information, the monochrome CRT port,
// and the CGA verdict only when the display-combination query is not supported.
#include "console/video_detection.h"

#include <optional>

#include "platform/pc/memory_map.h"

namespace tessalum {

namespace {

constexpr uint8_t kMonochromeCrtLow = 0xB4;  // low byte of CRT controller port 0x3B4
constexpr uint16_t kMonochromeStatusPort = 0x3BA;
constexpr uint16_t kColourStatusPort = 0x3DA;
constexpr int kHerculesProbes = 32768;
constexpr uint8_t kCombinationSupported = 0x1A;
constexpr uint8_t kEgaInfoUnsupported = 0x10;  // the memory-size answer keeps the value passed in

// A Hercules card's vertical-retrace bit (bit 7 of 0x3BA) changes; a plain monochrome one's does not.
bool HerculesRetraceToggles(Pc& pc) {
  const uint8_t first = pc.video.In(kMonochromeStatusPort) & 0x80;
  for (int probe = 0; probe < kHerculesProbes; ++probe)
    if ((pc.video.In(kMonochromeStatusPort) & 0x80) != first) return true;
  return false;
}

std::optional<int16_t> FromCombinationCode(Pc& pc, bool monochromePort) {
  const DisplayCombinationAnswer answer = pc.video.DisplayCombination();
  if (answer.al != kCombinationSupported) return std::nullopt;
  if (answer.activeDisplay == 7)
    return monochromePort ? video_kind::kVgaMonochrome : video_kind::kVgaMonochromeOnColourPort;
  if (answer.activeDisplay == 8)
    return monochromePort ? video_kind::kVgaMonochrome : video_kind::kVgaColour;
  return std::nullopt;
}

std::optional<int16_t> FromEgaInfo(Pc& pc) {
  const EgaInfoAnswer answer = pc.video.EgaInfo();
  if (answer.memorySize == kEgaInfoUnsupported) return std::nullopt;
  const bool colour = answer.monoFlag == 0;
  if ((answer.switches & 6) != 6) return colour ? video_kind::kEgaColour : video_kind::kEgaMonochrome;
  if (colour) return video_kind::kEgaColourHighSwitches;
  return std::nullopt;
}

int16_t Classify(Console& console) {
  Pc& pc = console.pc;
  console.video.screenBase = 0xB800;
  const bool monochromePort = pc.memory.Peek(bda::kCrtPort) == kMonochromeCrtLow;
  if (monochromePort) {
    console.video.screenBase = 0xB000;
    if (HerculesRetraceToggles(pc)) return video_kind::kHercules;
  }
  if (std::optional<int16_t> kind = FromCombinationCode(pc, monochromePort)) return *kind;
  if (std::optional<int16_t> kind = FromEgaInfo(pc)) return *kind;
  if (monochromePort) return video_kind::kMonochrome;
  const DisplayCombinationAnswer answer = pc.video.DisplayCombination();
  if (answer.al == 0) {
    console.video.retracePort = kColourStatusPort;
    return video_kind::kCga;
  }
  return answer.activeDisplay == 0x0B ? video_kind::kMcgaMonochrome : video_kind::kOtherCombination;
}

}  // namespace

int16_t DetectVideo(Console& console) {
  if (console.video.videoKind != 0) return static_cast<int16_t>(console.video.videoKind);
  const int16_t kind = Classify(console);
  console.video.videoKind = static_cast<uint16_t>(kind);
  return kind;
}

}  // namespace tessalum
