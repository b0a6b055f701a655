// The host's own files and standard output, for the command-line tools that work on font files
// outside the stand-in PC. Only regular files are read or replaced: a FIFO, a device, a socket or a
// folder is refused by name before anything can wait on it, so no command hangs on one or writes
// into one. A file is read whole under a size limit, so a hostile or enormous input never exhausts
// memory; a file is written whole or not at all: the bytes go to a scratch file beside it, which
// takes the name only once every byte is on the disk, so a failure (or a termination signal) never
// leaves a partial or truncated output under the name, nor the scratch file. An output that is a
// symbolic link is followed: the regular file it leads to is replaced, and the link stays. A
// replaced file keeps its permission bits, and its owner and group where the process may give them. Several
// files are written as a set: every scratch file is complete before any takes its name, and a name
// that cannot be taken puts back what the names taken before it had, so a failure leaves every name
// as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tessalum {

// Empty when the operation succeeded; otherwise what went wrong, in words ("No such file or
// directory", "file is larger than 16777216 bytes", "is a FIFO, not a regular file").
using HostProblem = std::string;

HostProblem ReadHostFile(const std::string& path, std::size_t limit, std::vector<uint8_t>& bytes);

// What stands under an output's name.
struct HostOutput {
  HostProblem problem;  // not empty: nothing may be written there (not a regular file, a dangling link)
  bool exists = false;  // a regular file is there, under the name or at the end of its links
  std::string target;   // the name to write: the output's own, or the file its links lead to
};
HostOutput InspectHostOutput(const std::string& path);

enum class ExistingFile {
  kRefuse,
  kReplace,
};
// With kRefuse an existing file of that name is left alone and reported ("File exists"), even one
// that appears while the bytes are being written. Whatever InspectHostOutput refuses is refused.
HostProblem WriteHostFileWhole(const std::string& path, std::span<const uint8_t> bytes, ExistingFile existing);

// One file of a set: its name and its bytes.
struct HostFileBytes {
  std::string path;
  std::span<const uint8_t> bytes;
};
// Writes every file of the set whole, or none; on failure failed is the index of the file at fault.
HostProblem WriteHostFilesWhole(std::span<const HostFileBytes> files, ExistingFile existing, std::size_t& failed);

// Both names lead to one file (the same device and inode, links followed), or, for names that do
// not exist yet, to one new file (the same folder and last component: "out" and "./out"); false
// when either cannot be reached.
bool SameHostFile(const std::string& a, const std::string& b);

// The names of the entries of folder (not "." or ".."), sorted bytewise; empty when it cannot be
// read.
std::vector<std::string> ListHostFolder(const std::string& folder);

// Whether standard output is a terminal (colours are then on by default).
bool StandardOutputIsTerminal();

// The columns of the terminal of standard output (else of standard error or input); 0 when none
// of them is a terminal that tells its size.
int TerminalColumns();

}  // namespace tessalum
