// Finding a font by name, as figlet finds its fonts: a name that is there (a file, or anything the
// reader will then refuse by name) is taken as it is, and a name with a folder in it is tried with
// the extensions only; any other is looked for in the folders given with --font-dir (-d),
// then in those of TESSALUM_FONTS (separated by ':'), then in FIGLET_FONTDIR, the installed fonts
// folder and the system's figlet font folder (where Debian's figlet puts its fonts), each
// folder tried with the name as it is and then with the extensions .lcf, .flf, .tlf and .tdf (each
// in lower and then in upper case, for fonts named in the DOS manner).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/option_table.h"
#include "cli/tool_context.h"

namespace tessalum {

// Where Debian's figlet and toilet packages put their fonts.
inline constexpr std::string_view kSystemFigletFontDir = "/usr/share/figlet";

// The installed fonts folder: fonts/ of the installed data folder (beside the program file, else the
// configured one).
std::string InstalledFontDir();

// The folders to look in, in order: fontDirs, those of the tool's TESSALUM_FONTS (empty parts
// skipped), its FIGLET_FONTDIR, the installed folder, the system's figlet folder.
std::vector<std::string> FontFolders(const std::vector<std::string>& fontDirs, const ToolContext& tool);

// The file the font name stands for; nothing when no file is found.
std::optional<std::string> FindFont(const std::string& name, const std::vector<std::string>& folders);

// As FindFont over FontFolders, the file into path; empty when found, otherwise why not, for
// "tessalum: NAME: problem".
std::string LocateFont(const std::string& name, const std::vector<std::string>& fontDirs, const ToolContext& tool,
                       std::string& path);

// The file a command reads for the font it is given: '-' (standard input) as it is, any other name
// as LocateFont finds it.
struct FontToRead {
  std::string path;     // the name given when nothing is found
  std::string problem;  // empty when found, otherwise why not, for "tessalum: NAME: problem"
};
FontToRead LocateFontToRead(const std::string& name, const std::vector<std::string>& fontDirs, const ToolContext& tool);

// The --font-dir DIR entry of a command's options: each folder given is added to folders.
template <typename Arguments>
Option<Arguments> FontDirOption(std::vector<std::string> Arguments::*folders, std::string_view help) {
  return {"--font-dir", "-d, --font-dir DIR", help, OptionTakes::kText, 0, 0, [folders](Arguments& arguments, const TakenValue& value, OptionReader&) {
            (arguments.*folders).push_back(value.text);
          },
          {},
          'd'};
}

}  // namespace tessalum
