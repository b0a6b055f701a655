// Zipped files as figlet reads them: the bytes of an archive's first member, through minizip (zlib's
// zip reader: libzip would load OpenSSL into every start of the program). Only
// the archive's own bytes in memory are read (no file of the host is touched), and the member's
// bytes are refused before they are read when its size is over the limit, so neither a hostile
// archive nor a zip bomb makes the reader allocate beyond the limit; the unpacked bytes are checked
// against the archive's CRC.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tessalum {

// The first bytes of every zip archive that holds a member ("PK\3\4").
bool LooksZipped(std::span<const uint8_t> bytes);

// Unpacks the first member of the archive into member. Empty on success; otherwise the problem in
// words ("the archive is damaged: ...", "its first member is larger than N bytes").
std::string UnzipFirstMember(std::span<const uint8_t> archive, std::size_t limit, std::vector<uint8_t>& member);

}  // namespace tessalum
