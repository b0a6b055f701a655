// The start-up load: the DOS name of the Linux path, its folder made the path, the file read.
#include "shell/startup_font.h"

#include <optional>

#include "characters/character_operations.h"
#include "common/notice.h"
#include "dos/dos_error.h"
#include "dos/file_reading.h"
#include "dos/host_path_name.h"
#include "font/font_file_names.h"
#include "panel/font_file_loading.h"
#include "panel/font_file_name.h"
#include "panel/path_entry.h"
#include "platform/dos/dos_name_rules.h"
#include "shell/import_notes.h"

namespace tessalum {

namespace {

constexpr char kBackslash = '\\';

struct FolderAndFile {
  std::string folder;  // C:\FONTS, or C:\ for a root
  std::string file;
};

// C:\FONTS\A.LCF gives C:\FONTS and A.LCF, C:\A.LCF gives C:\ and A.LCF; nullopt for a name that
// ends in a folder (C:\ itself).
std::optional<FolderAndFile> SplitDosName(const std::string& name) {
  const std::size_t last = name.rfind(kBackslash);
  if (last == std::string::npos || last + 1 >= name.size()) return std::nullopt;
  const bool root = name.find(kBackslash) == last;
  return FolderAndFile{name.substr(0, root ? last + 1 : last), name.substr(last + 1)};
}

// Whether the panel's path holds nothing of that name at all (anything else, even what cannot be
// opened, is read, and refused with its notice).
bool NothingOfThatName(Program& program, const std::string& name) {
  const int16_t handle = OpenFile(program.dos, FullFileName(program.file.currentPath, name), OpenAccess::kRead);
  if (handle >= 0) {
    CloseFile(program.dos, handle);
    return false;
  }
  return GetErrorNumber(program.dos) == dos_error::kFileNotFound;
}

// True when the font was read, rejected by the read itself (which showed its notice), or is a new
// one: a name nothing in its folder has yet becomes the file name of an empty store, taken as the
// file-name entry takes what is typed (an alias of a long name that nothing has would say less).
// Either way the file name takes the form the file-name entry gives it (BASE.LCF).
// The last part of a Linux path.
std::string FileNameOf(const std::string& hostPath) { return hostPath.substr(hostPath.rfind('/') + 1); }

bool ReadFromItsFolder(Program& program, const std::string& hostPath) {
  const std::optional<FolderAndFile> name = SplitDosName(DosNameOfHostPath(program.dos, hostPath));
  if (!name || !MovePanelPath(program, name->folder)) return false;
  if (NothingOfThatName(program, name->file)) {
    program.file.currentFileName = NormaliseFontFileName(DosUpper(FileNameOf(hostPath)));
    return true;
  }
  // A file named without .LCF (sub/render) still gets a font file's name, so that [Save File]
  // writes a file [Load File] lists.
  ReadChosenFontFile(program, program.fontStore, name->file);
  program.file.currentFileName = NormaliseFontFileName(program.file.currentFileName);
  return true;
}

}  // namespace

void LoadStartupFont(Program& program, const std::string& hostPath) {
  if (hostPath.empty()) return;
  if (!ReadFromItsFolder(program, hostPath)) ShowNotice(program, NoticeCode::kFormatIncorrect);
  NewCharacter(program);
  ShowFileNameAndStrip(program, program.fontStore);
}

void OpenForeignStartupFont(Program& program, const std::string& hostPath, const ForeignFont& font) {
  if (const std::optional<FolderAndFile> name = SplitDosName(DosNameOfHostPath(program.dos, hostPath)))
    MovePanelPath(program, name->folder);
  program.file.currentFileName = NormaliseFontFileName(DosUpper(FileNameOf(hostPath)));
  program.fontStore = font.store;
  NewCharacter(program);
  ShowFileNameAndStrip(program, program.fontStore);
  ShowImportNotes(program, FileNameOf(hostPath), font.notes);
}

}  // namespace tessalum
