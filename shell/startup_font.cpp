// The start-up load: the DOS name of the Linux path, its folder made the path, the file read.
#include "shell/startup_font.h"

#include <optional>

#include "common/notice.h"
#include "dos/host_path_name.h"
#include "font/character_operations.h"
#include "font/font_file_loading.h"
#include "panel/path_entry.h"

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

// True when the font was read or rejected by the read itself (which showed its notice).
bool ReadFromItsFolder(Program& program, const std::string& hostPath) {
  const std::optional<FolderAndFile> name = SplitDosName(DosNameOfHostPath(program.dos, hostPath));
  if (!name || !MovePanelPath(program, name->folder)) return false;
  ReadChosenFontFile(program, program.fontStore, name->file);
  return true;
}

}  // namespace

void LoadStartupFont(Program& program, const std::string& hostPath) {
  if (hostPath.empty()) return;
  if (!ReadFromItsFolder(program, hostPath)) {
    int16_t none = 0;
    ShowNotice(program, notice::kFormatIncorrect, none);
  }
  NewCharacter(program);
  ShowFileNameAndStrip(program, program.fontStore);
}

}  // namespace tessalum
