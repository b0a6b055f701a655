// The font file reader: open for reading, three block reads into a local copy, close, then check
// and copy into the store.
#include "font/font_file_reader.h"

#include <algorithm>

#include "common/notice.h"
#include "dos/file_reading.h"
#include "font/lcf_format.h"

namespace tessalum {

namespace {

// The bytes the file gave, in order, into bytes (zero-filled): their number.
std::size_t ReadWholeFile(AppContext& app, const std::string& name, LcfBytes& bytes) {
  DosServices& dos = app.dos;
  const int16_t handle = OpenFile(dos, name, OpenAccess::kRead);
  if (handle == -1) return 0;
  std::size_t got = 0;
  for (std::span<uint8_t> block : LcfBlocks(bytes)) {
    const auto count = static_cast<uint16_t>(std::min<std::size_t>(block.size(), 0xFFFF));
    const uint16_t read = ReadBlock(dos, handle, block.data(), count);
    got += read;
    if (read < count) break;  // the file ended or could not be read: no later byte is placed
  }
  CloseFile(dos, handle);
  return got;
}

}  // namespace

bool ReadFontFile(AppContext& app, FontStore& store, const std::string& name) {
  LcfBytes bytes(kLcfFileBytes, 0);
  const std::size_t got = ReadWholeFile(app, name, bytes);
  if (HeaderRejected(bytes, app.tables.lcfHeader) || got != kLcfFileBytes) {
    ShowNotice(app, NoticeCode::kFormatIncorrect);
    return false;
  }
  DecodeFontFile(bytes, store);
  return true;
}

}  // namespace tessalum
