// Looking for a font by name in the font folders.
#include "cli/font_search.h"

#include <array>

#include "cli/tool_font_file.h"
#include "platform/host/data_folder.h"
#include "platform/host/host_files.h"

namespace tessalum {

namespace {

// Turns a font name into a path by trying candidates in a fixed order, the first hit winning.
// FontFolders lists the folders, FindFont walks them through FirstExisting, and LocateFont adds
// the reason when nothing is found. The order of these extensions is part of the result: within
// one folder, big.lcf is taken before big.flf.
constexpr std::array<std::string_view, 8> kExtensions = {".lcf", ".LCF", ".flf", ".FLF", ".tlf", ".TLF", ".tdf", ".TDF"};

// A regular file is there (at the end of its links).
bool FileThere(const std::string& path) { return InspectHostOutput(path).exists; }

// Something is there, a regular file or not (the reader then says what is wrong with it).
bool AnythingThere(const std::string& path) {
  const HostOutput there = InspectHostOutput(path);
  return there.exists || !there.problem.empty();
}

// The bare name is tried before the extensions. Only regular files count, so a folder named big
// does not hide big.flf beside it.
std::optional<std::string> FirstExisting(const std::string& base) {
  if (FileThere(base)) return base;
  for (std::string_view extension : kExtensions)
    if (std::string path = base + std::string(extension); FileThere(path)) return path;
  return std::nullopt;
}

}  // namespace

std::string InstalledFontDir() { return InstalledDataFolder().path + "/fonts"; }

std::vector<std::string> FontFolders(const std::vector<std::string>& fontDirs, const ToolContext& tool) {
  std::vector<std::string> folders = fontDirs;
  std::string_view fontPath = tool.fontPath;
  while (!fontPath.empty()) {
    const std::size_t colon = fontPath.find(':');
    const std::string_view part = fontPath.substr(0, colon);
    if (!part.empty()) folders.emplace_back(part);
    // Without this break the loop would not end: npos + 1 wraps to 0, and nothing would be
    // removed. "a::b" yields a and b.
    if (colon == std::string_view::npos) break;
    fontPath.remove_prefix(colon + 1);
  }
  if (!tool.figletFontDir.empty()) folders.push_back(tool.figletFontDir);
  folders.emplace_back(InstalledFontDir());
  folders.emplace_back(kSystemFigletFontDir);
  return folders;
}

std::optional<std::string> FindFont(const std::string& name, const std::vector<std::string>& folders) {
  // An empty name would otherwise make candidates such as a folder's ".lcf".
  if (name.empty()) return std::nullopt;
  if (AnythingThere(name)) return name;
  // A name with a slash never reaches the folders.
  if (name.find('/') != std::string::npos) return FirstExisting(name);
  for (const std::string& folder : folders)
    if (std::optional<std::string> path = FirstExisting(folder + (folder.ends_with('/') ? "" : "/") + name)) return path;
  return std::nullopt;
}

// Leaves path untouched on failure; LocateFontToRead relies on this to keep the given name.
std::string LocateFont(const std::string& name, const std::vector<std::string>& fontDirs, const ToolContext& tool,
                       std::string& path) {
  const std::optional<std::string> found = FindFont(name, FontFolders(fontDirs, tool));
  if (found) {
    path = *found;
    return {};
  }
  if (name.find('/') != std::string::npos) return "No such file or directory";
  return "no such font here or in the font folders (--font-dir, TESSALUM_FONTS, FIGLET_FONTDIR, " + InstalledFontDir() +
         ", " + std::string(kSystemFigletFontDir) + ")";
}

FontToRead LocateFontToRead(const std::string& name, const std::vector<std::string>& fontDirs, const ToolContext& tool) {
  FontToRead font{name, {}};
  // Standard input skips the search, so a file named "-" in a font folder is not picked up.
  if (name != kStandardStream) font.problem = LocateFont(name, fontDirs, tool, font.path);
  return font;
}

}  // namespace tessalum
