// The font file writer: open, three block writes, close.
#include "font/font_file_writer.h"

#include <algorithm>

#include "dos/dos_error.h"
#include "dos/file_operations.h"
#include "dos/file_reading.h"
#include "font/font_file_names.h"
#include "font/lcf_format.h"

namespace tessalum {

uint16_t WriteFontFile(AppContext& app, const FontStore& store, const std::string& name) {
  DosServices& dos = app.dos;
  LcfBytes bytes = EncodeFontFile(app.tables.lcfHeader, store);
  const int16_t handle = OpenFile(dos, name, OpenAccess::kReadWrite);
  if (handle == -1) return GetErrorNumber(dos);
  uint16_t error = 0;
  for (std::span<uint8_t> block : LcfBlocks(bytes)) {
    const auto count = static_cast<uint16_t>(std::min<std::size_t>(block.size(), 0xFFFF));
    WriteBlock(dos, handle, block.data(), count);
    error = GetErrorNumber(dos);
    if (error != 0) break;
  }
  // Every byte on the disk before the file may take the font's name.
  if (error == 0) {
    CommitFile(dos, handle);
    error = GetErrorNumber(dos);
  }
  CloseFile(dos, handle);
  return error != 0 ? error : GetErrorNumber(dos);
}

uint16_t WriteWholeFontFile(AppContext& app, const FontStore& store, const std::string& fullName) {
  DosServices& dos = app.dos;
  const std::string scratch = ScratchFileName(fullName);
  CreateEmptyFile(dos, scratch);
  if (ErrorOccurred(dos)) return GetErrorNumber(dos);
  uint16_t error = WriteFontFile(app, store, scratch);
  if (error == 0) {
    RenameFile(dos, scratch, fullName);
    error = GetErrorNumber(dos);
  }
  if (error != 0) DeleteFile(dos, scratch);
  return error;
}

}  // namespace tessalum
