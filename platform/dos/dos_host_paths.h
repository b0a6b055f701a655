// Names of the Linux file system and the DOS names that stand for them, both ways, over the drives
// of a DOS kernel. Not DOS functions: for names the program is handed from outside (its command
// line) and for tests that look at the files a DOS name reaches.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessalum {

class DosDriveMap;
class DosKernel;

class DosHostPaths {
 public:
  explicit DosHostPaths(const DosKernel& kernel);

  // The DOS name of a file or folder of the Linux file system, for a name the
  // program was handed from outside, such as its command line. A relative path is taken from the
  // process's working directory, "." and ".." are resolved by name; the drive is the one whose root
  // holds the path (the deepest such root), and each component below it is shown as a directory
  // listing shows it, aliases included (the same alias every later call resolves); a name that
  // does not exist gets its upper-case form, or its first alias when it is not an 8.3 name.
  // nullopt when no drive holds the path.
  std::optional<std::string> DosNameOf(const std::string& hostPath) const;
  // The Linux path a DOS name resolves to (whether or not the file exists); nullopt when the name
  // names no drive or its directory cannot be reached.
  std::optional<std::string> HostPathOf(const std::string& dosName) const;

 private:
  const DosDriveMap& drives_;
};

// The non-empty components of a Linux path, in order.
std::vector<std::string> HostPathComponents(const std::string& path);

}  // namespace tessalum
