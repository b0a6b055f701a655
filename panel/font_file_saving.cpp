// The save: the three checks, the overwrite question, the backup, the indicator and the write
// through the scratch file.
#include "panel/font_file_saving.h"

#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "common/notice.h"
#include "common/save_free_space_limit.h"
#include "console/delay.h"
#include "console/direct_output.h"
#include "console/mouse.h"
#include "console/text_output.h"
#include "dos/dos_error.h"
#include "dos/file_operations.h"
#include "dos/file_reading.h"
#include "font/font_file_names.h"
#include "font/font_file_writer.h"

namespace tessalum {

namespace {

constexpr std::string_view kSavingIndicator = "  SAVING ";
constexpr std::string_view kFileNameLabelText = "File name :";

// Whether the path's drive takes a new file: probed for A and B, taken for granted elsewhere.
bool DriveTakesNewFile(DosServices& dos, const std::string& path) {
  if (path.empty()) return true;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(path.front())));
  if (letter != 'A' && letter != 'B') return true;
  return ProbeDrive(dos, std::string(1, letter));
}

// A full disk says so; any other failure says the file was not saved (or, for the backup, that the
// backup failed).
void ReportFailure(AppContext& app, uint16_t errorNumber, NoticeCode code) {
  ShowNotice(app, errorNumber == dos_error::kDiskFull ? NoticeCode::kDiskFull : code);
}

// Copies the font file into a new scratch file and puts the copy in the backup's place in one step
// once it is complete, so a copy that fails (a full disk, a folder that takes no new file) leaves an
// older backup as it was. The copy keeps the font file's date and time. 0, or the first error number.
uint16_t MakeBackup(DosServices& dos, const std::string& fullName) {
  const std::optional<FontScratchFile> scratch = CreateFontScratchFile(dos, fullName);
  if (!scratch) return GetErrorNumber(dos);
  CloseFile(dos, scratch->handle);
  uint16_t error = GetErrorNumber(dos);
  if (error == 0) {
    CopyFile(dos, fullName, scratch->name, kBackupBufferBytes);  // a failed write leaves no part of itself
    error = GetErrorNumber(dos);
  }
  if (error == 0) {
    RenameFile(dos, scratch->name, BackupFileName(fullName));
    error = GetErrorNumber(dos);
  }
  if (error != 0) DeleteFile(dos, scratch->name);  // also the empty one a copy failing at the font left
  return error;
}

void PrintAtLabel(AppContext& app, std::string_view text, uint8_t attribute) {
  PrintAtPosition(app.console, app.anchors.fileNameLabel.row, app.anchors.fileNameLabel.column, text,
                  attribute);
}

bool SaveWithBackup(AppContext& app, const FontStore& store, SavedFont& saved) {
  DosServices& dos = app.dos;
  const std::string fullName = FullFileName(app.file.currentPath, app.file.currentFileName);
  if (FileExists(dos, fullName)) {
    if (!ShowNotice(app, NoticeCode::kFileExists)) return false;
    const uint16_t error = MakeBackup(dos, fullName);
    if (error != 0) {
      ReportFailure(app, error, NoticeCode::kBackupFailed);
      return false;
    }
  }

  HideMouse(app.console);
  PrintAtLabel(app, kSavingIndicator, kSavingAttribute);
  const uint16_t error = WriteWholeFontFile(app, store, fullName);
  if (error == 0) {
    // Saved from here on: an ending request served during the indicator's delay finds nothing to keep.
    saved.Keep(store);
    Delay(app.console, kSavingDelay);
  }
  PrintAtLabel(app, kFileNameLabelText, kLabelAttribute);
  ShowMouse(app.console);
  if (error != 0) ReportFailure(app, error, NoticeCode::kSaveFailed);
  return error == 0;
}

}  // namespace

bool SaveFontFile(AppContext& app, const FontStore& store, SavedFont& saved) {
  const bool writable = DriveTakesNewFile(app.dos, app.file.currentPath);
  const bool anySaved = AnyCharacterSaved(store);
  const bool room = RoomToSave(app.file.freeBytes);
  if (anySaved && room && writable) return SaveWithBackup(app, store, saved);
  if (!anySaved) {
    ShowNotice(app, NoticeCode::kNoSavedCharacters);
  } else if (!room) {
    ShowNotice(app, NoticeCode::kDiskFull);
  } else {
    ShowNotice(app, NoticeCode::kWriteProtected);
  }
  return false;
}

}  // namespace tessalum
