// Drawing, timing and closing a notice; the yes/no wait.
#include "common/notice.h"

#include <cctype>

#include "common/popup_background.h"
#include "console/delay.h"
#include "console/direct_output.h"
#include "console/frames.h"
#include "console/keyboard.h"
#include "console/mouse.h"
#include "console/text_output.h"

namespace tessalum {

namespace {

// Shows a notice as a modal box: ShowNotice saves the screen beneath, draws shadow, frame and two
// lines, waits for an answer or a delay, then puts the screen back. NoticeFirstLine and
// NoticeTextOrigin supply its text and place, and AskYesNo does the waiting for questions. The
// caller gets true only for a Yes.
constexpr int16_t kDoubleFrame = 2;
// Counted in "   Unable to Read Drive ?:   ", so it must change along with that text.
constexpr std::size_t kDriveLetterColumn = 24;  // 0-based place of "?" in the drive notice

bool KnownCode(NoticeCode code) {
  const auto number = static_cast<std::size_t>(code);
  // Must hold before TextOf is called: code 0 would wrap to a huge index there, and 15 would lie
  // past the 14 rows.
  return number >= 1 && number <= kNotices.size();
}

const NoticeText& TextOf(NoticeCode code) { return kNotices[static_cast<std::size_t>(code) - 1]; }

}  // namespace

std::string NoticeFirstLine(NoticeCode code, char driveLetter) {
  if (!KnownCode(code)) return {};
  std::string line(TextOf(code).first);
  if (code == NoticeCode::kUnableToReadDrive) line[kDriveLetterColumn] = driveLetter;
  return line;
}

CellPosition NoticeTextOrigin(const ZoneTable& zones) {
  const WindowRect& panel = zones[zone::kFilePanel];
  // For a panel from column 50 to 78 the middle is 64, and the text starts at 64 - 14 = 50.
  const int16_t middle = static_cast<int16_t>(panel.left + (panel.right - panel.left) / 2);
  return {static_cast<int16_t>(zones[zone::kPathLabel].top + 1),
          static_cast<int16_t>(middle - static_cast<int16_t>(kNoticeWidth / 2))};
}

bool ShowNotice(AppContext& app, NoticeCode code, char driveLetter) {
  if (!KnownCode(code)) return false;
  Console& console = app.console;
  const NoticeText& text = TextOf(code);
  const std::string first = NoticeFirstLine(code, driveLetter);
  const auto [row, column] = NoticeTextOrigin(app.tables.zoneTable);
  const int16_t width = static_cast<int16_t>(kNoticeWidth);

  HideMouse(console);
  const RectBuffer saved = SavePopupBackground(app);
  // Painted before the frame, which covers all of it but the row below and the two columns to the
  // right.
  PaintAttributes(console, row, column, row + 3, column + width + 2, kNoticeShadowAttribute);
  DrawFrame(console, row - 1, column - 1, row + 2, column + width, kDoubleFrame, kNoticeAttribute);
  PrintAtPosition(console, row, column, first, kNoticeAttribute);
  PrintAtPosition(console, row + 1, column, text.second, kNoticeAttribute);

  // Stays false for a notice that asks nothing, so it too ends with the abort line.
  bool yes = false;
  if (text.question) {
    yes = AskYesNo(console);
  } else {
    Delay(console, kNoticeDelay);
  }
  if (!yes) {
    PrintAtPosition(console, row + 1, column, kAbortLine, kNoticeAttribute);
    Delay(console, kNoticeDelay);
  }
  ConsumeMouseReports(console);
  RestorePopupBackground(app, saved);
  FlushKeyboard(console);
  ShowMouse(console);
  return yes;
}

bool AskYesNo(Console& console) {
  for (;;) {
    const std::string key = ReadKeyNoWait(console);
    if (key.size() != 1) continue;
    // The cast keeps characters above 127 from reaching toupper as negative values, which it does
    // not allow.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (upper == 'Y') return true;
    if (upper == 'N' || upper == kEscKey) return false;
  }
}

}  // namespace tessalum
