// Drawing the FILE and CHARACTER panel: shadow, frame, body, titles, then the rows from the top,
// recording each anchor as the cursor reaches it.
#include "panel/file_panel.h"

#include <string>

#include "console/frames.h"
#include "console/text_output.h"
#include "dos/drive_queries.h"
#include "panel/bytes_free.h"
#include "panel/font_file_name.h"
#include "panel/help_file_path.h"
#include "common/panel_texts.h"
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

void Print(Console& console, int16_t row, int16_t column, std::string_view text,
           int16_t foreground) {
  MoveCursor(console, row, column);
  SetColours(console, foreground, kCyan);
  PrintText(console, text);
}

// Prints the label at (row, column), recording the label anchor before and the value anchor after.
void Label(Console& console, int16_t row, int16_t column, std::string_view label,
           CellPosition* labelAnchor, CellPosition* valueAnchor) {
  MoveCursor(console, row, column);
  // Either anchor pointer may be null when the caller has no use for that position.
  if (labelAnchor) *labelAnchor = Here(console);
  SetColours(console, kBlack, kCyan);
  PrintText(console, label);
  // Read after printing, so the value anchor follows the label's end whatever its length.
  if (valueAnchor) *valueAnchor = Here(console);
}

void StartValues(DosServices& dos, FileContext& context, std::string& drive) {
  drive = std::string(1, CurrentDriveLetter(dos));
  // Needs drive set first: letter C gives "C:" followed by the current directory.
  context.currentPath = drive + ":" + CurrentDirectory(dos, drive);
  context.currentFileName = std::string(kFirstFontFileName);
  NormaliseFontFileName(context.currentFileName);
  // Derived from currentPath, so it has to come after it.
  context.helpFilePath = HelpFilePath(context.currentPath);
}

}  // namespace

void DrawFilePanel(Console& console, DosServices& dos, const SharedTables& tables,
                   FileContext& context, PanelAnchors& anchors) {
  const WindowRect& panel = tables.zoneTable[zone::kFilePanel];
  const int16_t t = panel.top, l = panel.left, b = panel.bottom, r = panel.right;
  // The column the titles are placed from: l = 11 and r = 40 give 11 + 14 + 1 = 26.
  const int16_t m = static_cast<int16_t>(l + (r - l) / 2 + 1);

  // Painted first and larger than needed; the frame and body then cover it except for two columns
  // at the right and one row below.
  PaintAttributes(console, t, static_cast<int16_t>(l + 1), static_cast<int16_t>(b + 2),
                  static_cast<int16_t>(r + 3), 0x07);
  DrawFrame(console, static_cast<int16_t>(t - 1), static_cast<int16_t>(l - 1),
            static_cast<int16_t>(b + 1), static_cast<int16_t>(r + 1), 2, 0x30);
  BlankRect(console, t, l, b, r, 0x30);
  Print(console, static_cast<int16_t>(t - 1), static_cast<int16_t>(m - 5), kCharacterTitle,
        kBrightWhite);

  std::string drive;
  StartValues(dos, context, drive);

  const int16_t labelColumn = static_cast<int16_t>(l + 1);
  Label(console, t, labelColumn, kCharacterLabel, &anchors.characterLabel, &anchors.characterValue);
  // Continues at the cursor, straight after the label and in its colours.
  PrintText(console, PageCharacters(tables.characterPage));

  MoveCursor(console, static_cast<int16_t>(t + 1), labelColumn);
  anchors.buttonBar = Here(console);
  PrintText(console, kCharacterButtonBar);

  // One line piece for each inner column plus an end piece on both sides, so it reaches from l - 1
  // to r + 1 and lands on the frame's sides.
  const std::string separator =
      "\xCC" + std::string(static_cast<std::size_t>(r - l + 1), '\xCD') + "\xB9";
  Print(console, static_cast<int16_t>(t + 2), static_cast<int16_t>(l - 1), separator, kBlack);
  // Printed after the separator, since it overwrites the middle of it.
  Print(console, static_cast<int16_t>(t + 2), static_cast<int16_t>(m - 3), kFileTitle,
        kBrightWhite);

  Label(console, static_cast<int16_t>(t + 3), labelColumn, kPathLabel, &anchors.pathLabel,
        &anchors.pathValue);
  ShowPathValue(console, anchors, context.currentPath);

  Label(console, static_cast<int16_t>(t + 4), labelColumn, kFileNameLabel, &anchors.fileNameLabel,
        &anchors.fileNameValue);
  PrintText(console, context.currentFileName);

  Label(console, static_cast<int16_t>(t + 5), labelColumn, kBytesFreeLabel, nullptr,
        &anchors.bytesFreeValue);
  // Relies on the value anchor the label has just recorded, and fills context.freeBytes as well.
  ShowBytesFree(console, dos, anchors, drive, context.freeBytes);

  Label(console, static_cast<int16_t>(t + 6), labelColumn, kFileButtonBar, &anchors.fileButtons,
        nullptr);

  Print(console, static_cast<int16_t>(t + 7), labelColumn, kVersionLine, kBrightWhite);
}

}  // namespace tessalum
