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

// Puts a two-line message box over the screen and takes it away again before returning. A code
// picks the table row, hot zone 3 gives the position, so the zone table must be loaded first. The
// caller's value carries a drive letter in and a yes/no answer out, and decides whether the abort
// line follows.
constexpr int16_t kDoubleFrame = 2;
constexpr std::size_t kDriveLetterColumn = 24;  // 0-based place of "?" in the drive notice

bool KnownCode(int16_t code) { return code >= 1 && code <= static_cast<int16_t>(kNotices.size()); }

// Needs a code that passed KnownCode: 0 would turn into a huge index.
const NoticeText& TextOf(int16_t code) { return kNotices[static_cast<std::size_t>(code - 1)]; }

}  // namespace

std::string NoticeFirstLine(int16_t code, int16_t value) {
  if (!KnownCode(code)) return {};
  std::string line(TextOf(code).first);
  if (code == notice::kUnableToReadDrive) line[kDriveLetterColumn] = static_cast<char>(value);
  return line;
}

// With the built-in panel columns 36-75 the middle is 36 + 19 = 55 and the text starts at 55 - 14
// = 41, covering columns 41-69.
CellPosition NoticeTextOrigin(const ZoneTable& zones) {
  const WindowRect& panel = zones[zone::kFilePanel];
  const int16_t middle = static_cast<int16_t>(panel.left + (panel.right - panel.left) / 2);
  return {static_cast<int16_t>(zones[zone::kPathLabel].top + 1),
          static_cast<int16_t>(middle - static_cast<int16_t>(kNoticeWidth / 2))};
}

void ShowNotice(AppContext& app, int16_t code, int16_t& value) {
  if (!KnownCode(code)) return;
  Console& console = app.console;
  const NoticeText& text = TextOf(code);
  const std::string first = NoticeFirstLine(code, value);
  const auto [row, column] = NoticeTextOrigin(app.tables.zoneTable);
  const int16_t width = static_cast<int16_t>(kNoticeWidth);

  HideMouse(console);
  RectBuffer saved;
  PopupBackground(app, saved, kPopupSave);
  // Painted before the frame, which overlaps it; the shadow reaches one row lower and two columns
  // further right.
  PaintAttributes(console, row, column, row + 3, column + width + 2, kNoticeShadowAttribute);
  DrawFrame(console, row - 1, column - 1, row + 2, column + width, kDoubleFrame, kNoticeAttribute);
  PrintAtPosition(console, row, column, first, kNoticeAttribute);
  PrintAtPosition(console, row + 1, column, text.second, kNoticeAttribute);

  if (text.question) {
    AskYesNo(console, value);
  } else {
    Delay(console, kNoticeDelay);
  }
  // No (0), a plain notice's 0 and a drive letter's code all differ from -1, so only Yes skips the
  // abort line.
  if (value != -1) {
    PrintAtPosition(console, row + 1, column, kAbortLine, kNoticeAttribute);
    Delay(console, kNoticeDelay);
  }
  ConsumeMouseReports(console);
  PopupBackground(app, saved, kPopupRestore);
  FlushKeyboard(console);
  ShowMouse(console);
}

void AskYesNo(Console& console, int16_t& answer) {
  for (;;) {
    const std::string key = ReadKeyNoWait(console);
    if (key.size() != 1) continue;
    // The cast keeps codes above 127 from reaching toupper as negative values, which it does not
    // accept.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (upper == 'Y') {
      answer = -1;
      return;
    }
    if (upper == 'N' || upper == kEscKey) {
      answer = 0;
      return;
    }
  }
}

}  // namespace tessalum
