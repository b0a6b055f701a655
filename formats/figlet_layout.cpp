// Reading and writing the layout fields of a FIGlet header.
#include "formats/figlet_layout.h"

namespace tessalum {

namespace {

constexpr int kHorizontalRules = 63;
constexpr int kOldLayoutRules = 31;
constexpr int kHorizontalFitting = 64;
constexpr int kHorizontalSmushing = 128;
constexpr int kVerticalShift = 8;
constexpr int kVerticalRules = 31;
constexpr int kVerticalFitting = 8192;
constexpr int kVerticalSmushing = 16384;
constexpr int kOldLayoutUniversal = 32;  // rule 6 alone, which figlet does not take from an old layout

FigletFit FitOf(int full, int fitting, int smushing) {
  if ((full & smushing) != 0) return FigletFit::kSmushing;  // smushing overrides fitting
  if ((full & fitting) != 0) return FigletFit::kFitting;
  return FigletFit::kFull;
}

int FitBits(FigletFit fit, int fitting, int smushing) {
  switch (fit) {
    case FigletFit::kFull: return 0;
    case FigletFit::kFitting: return fitting;
    case FigletFit::kSmushing: return smushing;
  }
  return 0;
}

}  // namespace

FigletLayout DecodeFigletLayout(int oldLayout, std::optional<int> fullLayout, char32_t hardblank) {
  FigletLayout layout;
  layout.hardblank = hardblank;
  if (!fullLayout) {
    if (oldLayout == 0) layout.horizontal.fit = FigletFit::kFitting;
    // As figlet reads an old layout alone: rule 6 (32) is not taken from it, so that 32 by itself
    // means universal smushing; fonts made for figlet were drawn for that.
    if (oldLayout > 0) layout.horizontal = {FigletFit::kSmushing, static_cast<uint8_t>(oldLayout & kOldLayoutRules)};
    return layout;
  }
  const int full = *fullLayout;
  layout.horizontal = {FitOf(full, kHorizontalFitting, kHorizontalSmushing), static_cast<uint8_t>(full & kHorizontalRules)};
  layout.vertical = {FitOf(full, kVerticalFitting, kVerticalSmushing),
                     static_cast<uint8_t>(full >> kVerticalShift & kVerticalRules)};
  return layout;
}

FigletLayoutFields EncodeFigletLayout(const FigletLayout& layout) {
  FigletLayoutFields fields;
  const FigletAxis& h = layout.horizontal;
  const FigletAxis& v = layout.vertical;
  // toilet takes a full layout of universal smushing for smushing by rules 1-6, and refuses one
  // beside an old layout other than 0; the old layout 32 alone is universal smushing to figlet
  // and overlapping to toilet, which differs only where a hardblank meets a visible character.
  if (h.fit == FigletFit::kSmushing && h.Universal() && v == FigletAxis{}) return {kOldLayoutUniversal, std::nullopt};
  switch (h.fit) {
    case FigletFit::kFull: fields.oldLayout = -1; break;
    case FigletFit::kFitting: fields.oldLayout = 0; break;
    // Universal smushing (with a vertical layout) is written as fitting in the old layout.
    case FigletFit::kSmushing: fields.oldLayout = h.rules & kHorizontalRules; break;
  }
  fields.fullLayout = (h.rules & kHorizontalRules) | FitBits(h.fit, kHorizontalFitting, kHorizontalSmushing) |
                      (v.rules & kVerticalRules) << kVerticalShift | FitBits(v.fit, kVerticalFitting, kVerticalSmushing);
  return fields;
}

}  // namespace tessalum
