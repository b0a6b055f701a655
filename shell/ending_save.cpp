// The recovery write on the way out and the line that reports it.
#include "shell/ending_save.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dos/host_path_name.h"
#include "font/recovery_file.h"
#include "panel/help_file_path.h"

namespace tessalum {

namespace {

// The start-up folder, from the help file's full name (which the start-up path cut to its field
// may not give whole): C:\WORK\TESSHELP.TXT gives C:\WORK\.
std::string StartupFolder(const Program& program) {
  const std::string& help = program.file.helpFilePath;
  if (help.size() < kHelpFileName.size()) return {};
  return help.substr(0, help.size() - kHelpFileName.size());
}

}  // namespace

std::string SaveWorkOnEnding(Program& program, EndingRequest request, const std::vector<std::string>& spareFolders) {
  if (request == EndingRequest::kOther || !program.savedFont.Changed(program.fontStore)) return {};
  std::vector<std::string> folders = {program.file.currentPath, StartupFolder(program)};
  for (const std::string& spare : spareFolders)
    if (!spare.empty()) folders.push_back(DosNameOfHostPath(program.dos, spare));
  const std::optional<std::string> written = WriteRecoveryFile(program, program.fontStore, folders);
  if (!written) return "tessalum: the changed font could not be saved; it is lost";
  const std::string hostPath = HostPathOfDosName(program.dos, *written);
  return "tessalum: the changed font was saved as " + (hostPath.empty() ? *written : hostPath);
}

void ArmEndingSave(Program& program, std::vector<std::string> spareFolders) {
  program.console.pc.host.SetEndingSave([&program, spare = std::move(spareFolders)](EndingRequest request) {
    return SaveWorkOnEnding(program, request, spare);
  });
}

}  // namespace tessalum
