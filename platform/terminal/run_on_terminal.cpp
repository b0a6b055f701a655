// The process runner of the real backend: heap tuning, the terminal taken over and given back.
#include "platform/terminal/run_on_terminal.h"

#include <cstdio>

#include "platform/pc/pc.h"
#include "platform/terminal/heap_reuse.h"
#include "platform/terminal/terminal_host.h"

namespace tessalum {

int RunOnTerminal(const std::function<int(Pc&)>& program) {
  KeepFreedMemoryForReuse();
  TerminalHost host;
  if (!host.Ready()) {
    std::fprintf(stderr, "tessalum: %s\n", host.Error().c_str());
    return 1;
  }
  host.Start();
  Pc pc(host, host.Adapter(), host.MousePresent());
  int code = 0;
  try {
    code = program(pc);
  } catch (...) {
    host.Stop();
    throw;
  }
  host.Stop();
  return code;
}

}  // namespace tessalum
