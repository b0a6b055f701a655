// The file, directory and drive operations behind saving and loading: testing for a file, counting
// and listing matches of a wildcard pattern, creating an empty or a new file, copying, renaming and
// deleting a file, writing blocks, changing the current directory and probing whether a drive takes
// a new file. Each clears the DOS error number when it starts, records a number on failure and
// returns a plain result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dos/dos_services.h"

namespace tessalum {

// The name of the file ProbeDrive creates and deletes.
inline constexpr const char* kProbeFileName = "RIVI-VAZ.MAN";
// Width of a listed name (a DOS name padded with spaces).
inline constexpr std::size_t kListedNameWidth = 12;

// Whether a file (not a directory) of that name exists, hidden files included.
bool FileExists(DosServices& services, const std::string& name);

// Number of files matching the pattern; 0 when none (a missing directory also records 76).
int32_t CountMatches(DosServices& services, const std::string& pattern);

// The names of the files matching the pattern, in directory order, in a list of `entries` names of
// 12 characters (padded with spaces; entries no match reached stay blank). The caller counts the
// matches just before; more matches than entries (files made since) record 83 and stop there.
std::vector<std::string> ListMatches(DosServices& services, const std::string& pattern, std::size_t entries);

// Creates the file (an existing one becomes empty) and closes it at once.
void CreateEmptyFile(DosServices& services, const std::string& name);

// What CreateNewFile gives: the handle of the new file, open for reading and writing, or -1; taken
// tells that the name already stands for something (a file, a folder, a link), which is left as it
// was.
struct NewFile {
  int16_t handle = -1;
  bool taken = false;
};
// Creates a file that does not exist yet and keeps it open (DOS function 0x5B): whatever the name
// already names is never opened. A taken name records nothing; other failures as CreateEmptyFile.
NewFile CreateNewFile(DosServices& services, const std::string& name);

// How far a copy came; the error number tells success from failure.
enum class CopyStage : uint8_t {
  kBuffer,       // the buffer was 64 bytes or less: nothing was tried
  kSource,       // failed at the source
  kDestination,  // everything from the destination on, success included
};

// Empties the keyboard's type-ahead buffer, then copies source to destination through a buffer of
// bufferBytes (it holds the names, then the data), keeping the source's date and time and its
// extended attributes (the permission bits, owner and group of the file underneath). After a
// failed write no partial destination is left; no handle is left open.
CopyStage CopyFile(DosServices& services, const std::string& source, const std::string& destination,
                   std::size_t bufferBytes);

// Gives the file `from` the name `to` on the same drive. A file that already carries the new name is
// replaced in one step when it could be deleted; a directory, a read-only or an open file of that
// name is left alone and the rename fails (75). Not found 53, a missing path 76, another drive 74,
// an empty name or one longer than 64 characters 64.
void RenameFile(DosServices& services, const std::string& from, const std::string& to);

// Deletes the file. Not found 53, a missing path 76; a directory, a read-only or an open file is
// refused (75).
void DeleteFile(DosServices& services, const std::string& name);

// Writes count bytes at the file's position; count 0 records 83; a short write records 61.
void WriteBlock(DosServices& services, const int16_t& handle, const void* bytes, const uint16_t& count);
// Puts every byte written through the handle on the disk (DOS function 0x68).
void CommitFile(DosServices& services, const int16_t& handle);

// Makes path the current directory of the drive it names (or of the current drive); the current
// drive does not change. Path not found gives 76, a drive that does not exist 77.
void ChangeDirectory(DosServices& services, const std::string& path);

// Whether a file can be created in the current directory of the drive (the drive string's first
// character; empty for the current drive). Leaves no probe file behind and never touches a
// file that already carries the probe name.
bool ProbeDrive(DosServices& services, const std::string& drive);

}  // namespace tessalum
