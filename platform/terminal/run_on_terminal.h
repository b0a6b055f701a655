// The process runner of the real backend: a program of the stand-in PC run on the terminal of
// standard input and output, with the terminal restored however the program ends.
#pragma once

#include <functional>

namespace tessalum {

class Pc;

// Runs the program and returns its exit code. The heap keeps freed memory for reuse meanwhile.
// Without a usable terminal it says why on standard error and returns 1.
int RunOnTerminal(const std::function<int(Pc&)>& program);

}  // namespace tessalum
