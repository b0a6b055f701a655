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

std::optional<VideoKind> FromCombinationCode(Pc& pc, bool monochromePort) {
  const DisplayCombinationAnswer answer = pc.video.DisplayCombination();
  if (answer.al != kCombinationSupported) return std::nullopt;
  if (answer.activeDisplay == 7)
    return monochromePort ? VideoKind::kVgaMonochrome : VideoKind::kVgaMonochromeOnColourPort;
  if (answer.activeDisplay == 8)
    return monochromePort ? VideoKind::kVgaMonochrome : VideoKind::kVgaColour;
  return std::nullopt;
}

std::optional<VideoKind> FromEgaInfo(Pc& pc) {
  const EgaInfoAnswer answer = pc.video.EgaInfo();
  if (answer.memorySize == kEgaInfoUnsupported) return std::nullopt;
  const bool colour = answer.monoFlag == 0;
  if ((answer.switches & 6) != 6) return colour ? VideoKind::kEgaColour : VideoKind::kEgaMonochrome;
  if (colour) return VideoKind::kEgaColourHighSwitches;
  return std::nullopt;
}

VideoKind Classify(Console& console) {
  Pc& pc = console.pc;
  console.video.screenBase = 0xB800;
  const bool monochromePort = pc.memory.Peek(bda::kCrtPort) == kMonochromeCrtLow;
  if (monochromePort) {
    console.video.screenBase = 0xB000;
    if (HerculesRetraceToggles(pc)) return VideoKind::kHercules;
  }
  if (std::optional<VideoKind> kind = FromCombinationCode(pc, monochromePort)) return *kind;
  if (std::optional<VideoKind> kind = FromEgaInfo(pc)) return *kind;
  if (monochromePort) return VideoKind::kMonochrome;
  const DisplayCombinationAnswer answer = pc.video.DisplayCombination();
  if (answer.al == 0) {
    console.video.retracePort = kColourStatusPort;
    return VideoKind::kCga;
  }
  return answer.activeDisplay == 0x0B ? VideoKind::kMcgaMonochrome : VideoKind::kOtherCombination;
}

}  // namespace

VideoKind DetectVideo(Console& console) {
  if (console.video.videoKind != VideoKind::kUnknown) return console.video.videoKind;
  const VideoKind kind = Classify(console);
  console.video.videoKind = kind;
  return kind;
}

}  // namespace tessalum
