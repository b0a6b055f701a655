// The FILE and CHARACTER panel: its start values, then the drawing (shadow, frame, body, titles, the
// rows from the top), recording each anchor as the cursor reaches it.
#include "panel/file_panel.h"

#include <string>

#include "common/panel_texts.h"
#include "console/frames.h"
#include "console/text_output.h"
#include "dos/drive_queries.h"
#include "panel/bytes_free.h"
#include "panel/font_file_name.h"
#include "panel/help_file_path.h"
#include "panel/path_field.h"

namespace tessalum {

namespace {

// Draws the panel from the back forwards, as later steps paint over earlier ones, and sets the
// starting path, file name and help path before the rows that show them. Labels go out before
// their values, because printing a label records the anchor where its value belongs.
constexpr int16_t kBlack = 0;
constexpr int16_t kCyan = 3;
constexpr int16_t kBrightWhite = 15;

CellPosition Here(Console& console) { return {CursorRow(console), CursorColumn(console)}; }

void Print(Console& console, int16_t row, int16_t column, std::string_view text, int16_t foreground) {
  MoveCursor(console, row, column);
  SetColours(console, foreground, kCyan);
  PrintText(console, text);
}

// Prints the label at (row, column), recording the label anchor before and the value anchor after.
void Label(Console& console, int16_t row, int16_t column, std::string_view label, CellPosition* labelAnchor,
           CellPosition* valueAnchor) {
  MoveCursor(console, row, column);
  if (labelAnchor) *labelAnchor = Here(console);
  SetColours(console, kBlack, kCyan);
  PrintText(console, label);
  if (valueAnchor) *valueAnchor = Here(console);
}

// Shadow, double frame and the blank body of the panel's rectangle, with the CHARACTER title.
void DrawPanelBox(Console& console, const WindowRect& panel) {
  const int16_t t = panel.top, l = panel.left, b = panel.bottom, r = panel.right;
  const int16_t m = static_cast<int16_t>(l + (r - l) / 2 + 1);
  PaintAttributes(console, t, static_cast<int16_t>(l + 1), static_cast<int16_t>(b + 2), static_cast<int16_t>(r + 3),
                  0x07);
  DrawFrame(console, static_cast<int16_t>(t - 1), static_cast<int16_t>(l - 1), static_cast<int16_t>(b + 1),
            static_cast<int16_t>(r + 1), 2, 0x30);
  BlankRect(console, t, l, b, r, 0x30);
  Print(console, static_cast<int16_t>(t - 1), static_cast<int16_t>(m - 5), kCharacterTitle, kBrightWhite);
}

// The CHARACTER section: the label with the current page, and the button bar.
void DrawCharacterSection(Console& console, const WindowRect& panel, int16_t characterPage, PanelAnchors& anchors) {
  const auto labelColumn = static_cast<int16_t>(panel.left + 1);
  Label(console, panel.top, labelColumn, kCharacterLabel, &anchors.characterLabel, &anchors.characterValue);
  PrintText(console, PageCharacters(characterPage));
  MoveCursor(console, static_cast<int16_t>(panel.top + 1), labelColumn);
  anchors.buttonBar = Here(console);
  PrintText(console, kCharacterButtonBar);
}

// The separator with the FILE title, the rows of values, the file buttons and the version line.
void DrawFileSection(Console& console, const WindowRect& panel, const FileContext& context, PanelAnchors& anchors) {
  const int16_t t = panel.top, l = panel.left, r = panel.right;
  const int16_t m = static_cast<int16_t>(l + (r - l) / 2 + 1);
  const auto labelColumn = static_cast<int16_t>(l + 1);
  const std::string separator = "\xCC" + std::string(static_cast<std::size_t>(r - l + 1), '\xCD') + "\xB9";
  Print(console, static_cast<int16_t>(t + 2), static_cast<int16_t>(l - 1), separator, kBlack);
  Print(console, static_cast<int16_t>(t + 2), static_cast<int16_t>(m - 3), kFileTitle, kBrightWhite);

  Label(console, static_cast<int16_t>(t + 3), labelColumn, kPathLabel, &anchors.pathLabel, &anchors.pathValue);
  ShowPathValue(console, anchors, context.currentPath);
  Label(console, static_cast<int16_t>(t + 4), labelColumn, kFileNameLabel, &anchors.fileNameLabel,
        &anchors.fileNameValue);
  PrintText(console, context.currentFileName);
  Label(console, static_cast<int16_t>(t + 5), labelColumn, kBytesFreeLabel, nullptr, &anchors.bytesFreeValue);
  ShowBytesFreeFigure(console, anchors, context.freeBytes);
  Label(console, static_cast<int16_t>(t + 6), labelColumn, kFileButtonBar, &anchors.fileButtons, nullptr);
  Print(console, static_cast<int16_t>(t + 7), labelColumn, kVersionLine, kBrightWhite);
}

}  // namespace

FileContext StartFileContext(DosServices& dos) {
  const std::string drive(1, CurrentDriveLetter(dos));
  FileContext context;
  context.currentPath = drive + ":" + CurrentDirectory(dos, drive);
  context.currentFileName = NormaliseFontFileName(kFirstFontFileName);
  context.helpFilePath = HelpFilePath(context.currentPath);
  context.freeBytes = FreeDiskBytes(dos, drive);
  return context;
}

PanelAnchors DrawFilePanel(Console& console, const SharedTables& tables, const FileContext& context) {
  const WindowRect& panel = tables.zoneTable[zone::kFilePanel];
  PanelAnchors anchors;
  DrawPanelBox(console, panel);
  DrawCharacterSection(console, panel, tables.characterPage, anchors);
  DrawFileSection(console, panel, context, anchors);
  return anchors;
}

}  // namespace tessalum
