// Finding a free recovery name and writing the font there through the scratch file.
#include "font/recovery_file.h"

#include <cstdio>

#include "dos/file_operations.h"
#include "font/font_file_names.h"
#include "font/font_file_writer.h"

namespace tessalum {

namespace {

// The first name of the folder that no file has, or the empty text when all are taken.
std::string FreeRecoveryName(DosServices& dos, const std::string& folder) {
  for (int number = 1; number <= kRecoveryNames; ++number) {
    const std::string name = FullFileName(folder, RecoveryFileName(number));
    if (!FileExists(dos, name)) return name;
  }
  return {};
}

}  // namespace

std::string RecoveryFileName(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "SAVED%03d.LCF", number);
  return name;
}

std::optional<std::string> WriteRecoveryFile(AppContext& app, const FontStore& store,
                                             const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    const std::string name = FreeRecoveryName(app.dos, folder);
    if (!name.empty() && WriteWholeFontFile(app, store, name) == 0) return name;
  }
  return std::nullopt;
}

}  // namespace tessalum
