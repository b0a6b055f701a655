// The load: the pattern and the name list, the window, the choice, the read and the panel values.
#include "panel/font_file_loading.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "characters/character_operations.h"
#include "characters/character_strip.h"
#include "common/notice.h"
#include "common/popup_background.h"
#include "console/direct_output.h"
#include "console/frames.h"
#include "console/list_picker.h"
#include "console/mouse.h"
#include "console/text_output.h"
#include "dos/file_operations.h"
#include "font/font_file_names.h"
#include "font/font_file_reader.h"

namespace tessalum {

namespace {

constexpr std::string_view kListTitle = " LCF FILES ";
constexpr int16_t kDoubleFrame = 2;
constexpr int16_t kListLeftOffset = 6;    // from hot zone 3's left column
constexpr std::size_t kFileNameTail = 8;  // blanks after the file name wipe a longer one
constexpr uint8_t kPanelAttribute = 0x30;

// The bottom frame's note when the folder holds more font files than the list can count.
std::string LeftOutNote(int16_t shown, int32_t found) {
  return " " + std::to_string(shown) + " OF " + std::to_string(found) + " SHOWN ";
}

void DrawWindow(Console& console, const FontFileListWindow& w, int16_t shown, int32_t found) {
  PaintAttributes(console, w.top + 1, w.left + 2, w.bottom + 1, w.right + 2, kListShadowAttribute);
  DrawFrame(console, w.top, w.left, w.bottom, w.right, kDoubleFrame, kListAttribute);
  BlankRect(console, w.top + 1, w.left + 1, w.bottom - 1, w.right - 1, kListAttribute);
  const int16_t centre = static_cast<int16_t>(w.left + (w.right - w.left) / 2);
  MoveCursor(console, w.top, static_cast<int16_t>(centre - static_cast<int16_t>(kListTitle.size() / 2)));
  PrintAtCursor(console, kListTitle, kListTitleAttribute);
  if (found > shown) {
    const std::string note = LeftOutNote(shown, found);
    MoveCursor(console, w.bottom, static_cast<int16_t>(centre - static_cast<int16_t>(note.size() / 2)));
    PrintAtCursor(console, note, kListTitleAttribute);
  }
}

// Shows the list and reads the chosen file. True when a font was loaded.
// found: the matches the folder holds, of which count are listed.
bool ChooseAndRead(AppContext& app, FontStore& store, const std::string& pattern, int16_t count, int32_t found) {
  // The names, each 12 characters, in directory order.
  const std::vector<std::string> names = ListMatches(app.dos, pattern, static_cast<std::size_t>(count));
  const FontFileListWindow window = FontFileListWindowOf(app.tables.zoneTable);
  HideMouse(app.console);
  const RectBuffer saved = SavePopupBackground(app);
  DrawWindow(app.console, window, count, found);

  const ListPickerLayout layout{kListRows, kListColumns, kListGap, static_cast<int16_t>(window.top + 1),
                                static_cast<int16_t>(window.left + 2)};
  const ListChoice choice = ListPicker(app.console, names, 1, kListAttribute, kListChosenAttribute, layout);
  RestorePopupBackground(app, saved);

  const bool loaded = choice.entered && choice.chosen >= 1 &&
                      ReadChosenFontFile(app, store, names[static_cast<std::size_t>(choice.chosen - 1)]);
  ShowMouse(app.console);
  return loaded;
}

}  // namespace

bool ReadChosenFontFile(AppContext& app, FontStore& store, std::string_view name) {
  if (!ReadFontFile(app, store, FullFileName(app.file.currentPath, name))) return false;
  app.file.currentFileName = TrimTrailingSpaces(name);
  return true;
}

void ShowFileNameAndStrip(AppContext& app, const FontStore& store) {
  HideMouse(app.console);
  MoveCursor(app.console, app.anchors.fileNameValue.row, app.anchors.fileNameValue.column);
  PrintAtCursor(app.console, app.file.currentFileName + std::string(kFileNameTail, ' '), kPanelAttribute);
  RedrawCharacterStrip(app, store, StripPage::kSame);
  ShowMouse(app.console);
}

FontFileListWindow FontFileListWindowOf(const ZoneTable& zones) {
  const WindowRect& panel = zones[zone::kFilePanel];
  const auto width = static_cast<int16_t>(kListedNameWidth);
  FontFileListWindow w{};
  w.top = panel.top;
  w.left = static_cast<int16_t>(panel.left + kListLeftOffset);
  w.bottom = static_cast<int16_t>(w.top + kListRows + 1);
  w.right = static_cast<int16_t>(w.left + kListColumns * width + kListColumns * kListGap + 2);
  return w;
}

bool LoadFontFile(AppContext& app, FontStore& store) {
  const std::string pattern = FontFilePattern(app.file.currentPath);
  const int32_t found = CountMatches(app.dos, pattern);
  bool loaded = false;
  if (found <= 0) {
    ShowNotice(app, NoticeCode::kNoFontFiles);
  } else {
    // A list longer than a 16-bit count shows its first 32,767 names, and says so on its frame.
    const auto count = static_cast<int16_t>(std::min<int32_t>(found, std::numeric_limits<int16_t>::max()));
    loaded = ChooseAndRead(app, store, pattern, count, found);
  }
  // The grid is blanked after a load and when there is nothing to load, not after Esc or a refusal.
  if (loaded || found <= 0) NewCharacter(app);
  ShowFileNameAndStrip(app, store);
  return loaded;
}

}  // namespace tessalum
