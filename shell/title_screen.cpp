// The title screen, printed row by row with the console text output in black-background colours:
// banner on rows 2-11, description and credit on rows 14-15, the checks on rows 17-18 and the
// prompt on row 22.
#include "shell/title_screen.h"

#include "console/mouse.h"
#include "console/text_output.h"
#include "console/video_detection.h"
#include "shell/program_end.h"
#include "shell/space_bar.h"
#include "shell/title_banner.h"

namespace tessalum {

namespace {

constexpr int16_t kCyan = 3;
constexpr int16_t kLightGrey = 7;
constexpr int16_t kYellow = 14;
constexpr int16_t kBrightWhite = 15;

void EmptyLines(Console& console, int count) {
  for (int i = 0; i < count; ++i) PrintText(console, "", 1);
}

// One requirement line: the check and the "met." text, or the "NOT met." text and the abort.
void ReportRequirement(Console& console, bool met, std::string_view what, UnmetRequirement unmet) {
  if (met) {
    SetColours(console, kYellow);
    PrintText(console, kCheckMark);
    SetColours(console, kBrightWhite);
    PrintText(console, std::string(what) + " requirements met.", 1);
    return;
  }
  SetColours(console, kLightGrey);
  PrintText(console, std::string(what) + " requirements NOT met.", 1);
  AbortProgram(console, unmet);
}

}  // namespace

bool VideoRequirementMet(VideoKind videoKind) {
  switch (videoKind) {
    case VideoKind::kCga:
    case VideoKind::kEgaColour:
    case VideoKind::kVgaColour:
    case VideoKind::kOtherCombination:
    case VideoKind::kEgaColourHighSwitches:
    case VideoKind::kVgaMonochromeOnColourPort: return true;
    default: return false;
  }
}

void TitleScreen(Console& console) {
  ShowCursor(console, false);
  SetTextMode(console);
  ClearScreen(console);

  const bool videoMet = VideoRequirementMet(DetectVideo(console));
  const bool mouseFound = DetectMouse(console);

  if (videoMet) SetColours(console, kCyan);
  MoveCursor(console, 2, 1);
  for (const std::string& row : TitleBanner()) PrintText(console, row, 1);
  EmptyLines(console, 2);

  SetColours(console, kBrightWhite);
  PrintText(console, kDescriptionLine, 1);
  PrintText(console, kCreditLine, 1);
  EmptyLines(console, 1);

  ReportRequirement(console, videoMet, "Video", UnmetRequirement::kColours);
  ReportRequirement(console, mouseFound, "Mouse", UnmetRequirement::kMouse);
  EmptyLines(console, 3);

  MoveCursor(console, std::nullopt, static_cast<int16_t>((80 - kContinuePrompt.size()) / 2));
  SetColours(console, kBrightWhite);
  PrintText(console, kContinuePrompt);

  SetColours(console, kLightGrey);
  WaitForSpaceBar(console);
  ClearScreen(console);
}

}  // namespace tessalum
