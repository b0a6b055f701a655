// The program's run from the first screen to its end.
#include "shell/run_program.h"

#include "console/console.h"
#include "dos/dos_services.h"
#include "shell/ending_save.h"
#include "shell/program.h"
#include "shell/startup.h"

namespace tessalum {

ProgramEnd RunProgram(Pc& pc, const std::string& fontPath, const std::string& dataFolder,
                      const std::optional<ForeignFont>& foreign, const std::vector<std::string>& spareFolders) {
  Console console(pc);
  DosServices dos(pc);
  Program program(console, dos);
  program.dataFolder = dataFolder;
  // The backend may keep the program's work on a termination request only while the program lives.
  ArmEndingSave(program, spareFolders);
  struct Disarm {
    Host& host;
    ~Disarm() { host.SetEndingSave(nullptr); }
  } disarm{pc.host};
  try {
    StartUp(program, fontPath, foreign);
  } catch (const ProgramEnd& end) {
    return end;
  }
}

}  // namespace tessalum
