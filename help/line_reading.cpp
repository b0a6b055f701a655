// Whole-line reads and the memory guard.
#include "help/line_reading.h"

#include "dos/dos_error.h"
#include "dos/file_reading.h"

namespace tessalum {

// Collects a line piece by piece while watching the storage left to the view's texts. The guard
// counts only the rows and the scratch text, so a growing line is measured only when the caller
// reads into one of those. The view's position is kept in step with each seek and read.
std::size_t FreeTextStorage(const HelpView& view) {
  std::size_t used = view.scratch.size();
  for (const std::string& row : view.rows) used += row.size();
  return used < kTextStorageBytes ? kTextStorageBytes - used : 0;
}

void MoveToOffset(AppContext& app, HelpView& view, int32_t offset) {
  // An unknown position is -1, so a negative offset must never count as already reached.
  if (view.position == offset && offset >= 0) return;
  SeekFile(app.dos, view.handle, offset);
  view.position = ErrorOccurred(app.dos) ? -1 : offset;
}

uint16_t ReadWholeLine(AppContext& app, HelpView& view, std::string& text) {
  text.clear();
  uint16_t error = 0;
  do {
    if (FreeTextStorage(view) < kTextStorageReserve) {
      SetErrorNumber(app.dos, kOutOfTextStorage);
      view.outOfStorage = true;
      view.position = -1;
      return kOutOfTextStorage;
    }
    // Stays -1, unknown, unless the piece read sets it.
    int32_t next = -1;
    text += ReadLinePiece(app.dos, view.handle, view.pieceBuffer, next);
    view.position = next;
    error = GetErrorNumber(app.dos);
  } while (error == dos_error::kLineContinues);
  return error;
}

}  // namespace tessalum
