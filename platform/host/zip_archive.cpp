// Reading the first member of a zip archive in memory through minizip (zlib's zip reader), over
// reading functions of its own that serve the archive's bytes, so no file is opened.
#include "platform/host/zip_archive.h"

#include <unzip.h>

#include <algorithm>
#include <memory>

namespace tessalum {

namespace {

// The archive's bytes as minizip's stream: reads and seeks stay within them.
struct MemoryStream {
  std::span<const uint8_t> bytes;
  // Never passes bytes.size(): ReadStream advances it by a clamped count and SeekStream refuses
  // anything beyond, so size minus at cannot wrap.
  std::size_t at = 0;
};

// minizip hands back the opaque pointer stored in the function table, so the MemoryStream itself
// serves as the stream and the name goes unused.
voidpf OpenStream(voidpf opaque, const void*, int) { return opaque; }

uLong ReadStream(voidpf, voidpf stream, void* buffer, uLong size) {
  auto& memory = *static_cast<MemoryStream*>(stream);
  // A read across the end is cut short: with 10 bytes and at = 8, a request for 4 copies 2, and
  // the next one returns 0.
  const std::size_t count = std::min<std::size_t>(size, memory.bytes.size() - memory.at);
  std::copy_n(memory.bytes.begin() + static_cast<std::ptrdiff_t>(memory.at), count, static_cast<uint8_t*>(buffer));
  memory.at += count;
  return static_cast<uLong>(count);
}

uLong WriteStream(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T TellStream(voidpf, voidpf stream) { return static_cast<MemoryStream*>(stream)->at; }

long SeekStream(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto& memory = *static_cast<MemoryStream*>(stream);
  ZPOS64_T base = 0;
  if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = memory.at;
  else if (origin == ZLIB_FILEFUNC_SEEK_END)
    base = memory.bytes.size();
  else if (origin != ZLIB_FILEFUNC_SEEK_SET)
    return -1;
  // Comparing with the room left after base avoids the overflow base + offset could have. The
  // offset is unsigned, so from the end only 0 passes; landing exactly on the end is allowed.
  if (offset > memory.bytes.size() - base) return -1;
  memory.at = static_cast<std::size_t>(base + offset);
  return 0;
}

// Nothing to release: the stream is a local of UnzipFirstMember.
int CloseStream(voidpf, voidpf) { return 0; }
int StreamError(voidpf, voidpf) { return 0; }

struct ArchiveCloser {
  void operator()(void* archive) const { unzClose(archive); }
};

std::string Damaged(int code) { return "the zip archive is damaged (minizip error " + std::to_string(code) + ")"; }

}  // namespace

bool LooksZipped(std::span<const uint8_t> bytes) {
  return bytes.size() >= 4 && bytes[0] == 'P' && bytes[1] == 'K' && bytes[2] == 3 && bytes[3] == 4;
}

std::string UnzipFirstMember(std::span<const uint8_t> archive, std::size_t limit, std::vector<uint8_t>& member) {
  // Cleared first, so every early return leaves member empty.
  member.clear();
  MemoryStream stream{archive, 0};
  zlib_filefunc64_def functions{OpenStream, ReadStream, WriteStream, TellStream, SeekStream, CloseStream, StreamError, &stream};
  // Declared after stream, hence destroyed before it: unzClose still calls back into the stream.
  const std::unique_ptr<void, ArchiveCloser> opened(unzOpen2_64("archive", &functions));
  if (!opened) return "the zip archive is damaged: its directory cannot be read";
  void* zip = opened.get();
  if (const int code = unzGoToFirstFile(zip); code != UNZ_OK)
    return code == UNZ_END_OF_LIST_OF_FILE ? "the zip archive holds no file" : Damaged(code);
  unz_file_info64 info{};
  if (const int code = unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0); code != UNZ_OK)
    return Damaged(code);
  // The size the archive states is checked before resize allocates it.
  if (info.uncompressed_size > limit)
    return "the zip archive's first file is " + std::to_string(info.uncompressed_size) + " bytes unpacked, larger than " +
           std::to_string(limit);
  if (const int code = unzOpenCurrentFile(zip); code != UNZ_OK)
    return "the zip archive's first file cannot be unpacked (minizip error " + std::to_string(code) + ")";
  member.resize(static_cast<std::size_t>(info.uncompressed_size));
  std::size_t have = 0;
  std::string problem;
  while (have < member.size()) {
    // At most 1 MiB a call, which fits both the unsigned length and the int result: 2.5 MiB takes
    // calls of 1, 1 and 0.5 MiB if each is filled.
    const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(member.size() - have, 1u << 20));
    const int got = unzReadCurrentFile(zip, member.data() + have, chunk);
    if (got < 0) {
      problem = "the zip archive's first file cannot be unpacked (minizip error " + std::to_string(got) + ")";
      break;
    }
    // The data ended early; without this the loop would never finish.
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  // Needed beside the CRC, which minizip compares only once all the stated bytes were read.
  if (problem.empty() && have != member.size())
    problem = "the zip archive's first file ends after " + std::to_string(have) + " of the " +
              std::to_string(info.uncompressed_size) + " bytes it gives";
  // Closing checks the unpacked bytes against the archive's CRC.
  if (const int code = unzCloseCurrentFile(zip); problem.empty() && code == UNZ_CRCERROR)
    problem = "the zip archive's first file does not match its check sum (CRC)";
  // Partial or mismatched bytes are not handed out. An empty member can also be a success, so only
  // the returned text tells.
  if (!problem.empty()) member.clear();
  return problem;
}

}  // namespace tessalum
