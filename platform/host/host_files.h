// The host's own files and standard output, for the command-line tools that work on font files
// outside the stand-in PC. A file is read whole under a size limit, so a hostile or enormous input
// never exhausts memory; a file is written whole or not at all: the bytes go to a scratch file beside
// it, which takes the name only once every byte is on the disk, so a failure never leaves a partial
// or truncated output under the name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tessalum {

// Empty when the operation succeeded; otherwise what went wrong, in words ("No such file or
// directory", "file is larger than 16777216 bytes").
using HostProblem = std::string;

HostProblem ReadHostFile(const std::string& path, std::size_t limit, std::vector<uint8_t>& bytes);

enum class ExistingFile { kRefuse, kReplace };
// With kRefuse an existing file of that name is left alone and reported ("File exists"), even one
// that appears while the bytes are being written.
HostProblem WriteHostFileWhole(const std::string& path, std::span<const uint8_t> bytes, ExistingFile existing);

bool HostFileExists(const std::string& path);

// Whether standard output is a terminal (colours are then on by default).
bool StandardOutputIsTerminal();

}  // namespace tessalum
