// The recovery write on the way out and the line that reports it.
#include "shell/ending_save.h"

#include <optional>
#include <string>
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

std::string SaveWorkOnEnding(Program& program, EndingRequest request) {
  if (request == EndingRequest::kOther || !program.savedFont.Changed(program.fontStore)) return {};
  const std::vector<std::string> folders = {program.file.currentPath, StartupFolder(program)};
  const std::optional<std::string> written = WriteRecoveryFile(program, program.fontStore, folders);
  if (!written) return "tessalum: the changed font could not be saved; it is lost";
  const std::string hostPath = HostPathOfDosName(program.dos, *written);
  return "tessalum: the changed font was saved as " + (hostPath.empty() ? *written : hostPath);
}

void ArmEndingSave(Program& program) {
  program.console.pc.host.SetEndingSave(
      [&program](EndingRequest request) { return SaveWorkOnEnding(program, request); });
}

}  // namespace tessalum
