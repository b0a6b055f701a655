// The font file writer: the scratch file, three block writes, the commit, the close and the rename.
#include "font/font_file_writer.h"

#include <algorithm>

#include "dos/dos_error.h"
#include "dos/file_operations.h"
#include "dos/file_reading.h"
#include "font/font_file_names.h"
#include "font/lcf_format.h"

namespace tessalum {

namespace {

// The blocks through an open handle, every byte on the disk at the end; the handle is closed.
uint16_t WriteAndClose(AppContext& app, const FontStore& store, int16_t handle) {
  DosServices& dos = app.dos;
  LcfBytes bytes = EncodeFontFile(app.tables.lcfHeader, store);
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

}  // namespace

uint16_t WriteFontFile(AppContext& app, const FontStore& store, const std::string& name) {
  const int16_t handle = OpenFile(app.dos, name, OpenAccess::kReadWrite);
  if (handle == -1) return GetErrorNumber(app.dos);
  return WriteAndClose(app, store, handle);
}

std::optional<FontScratchFile> CreateFontScratchFile(DosServices& dos, const std::string& fullName) {
  for (int number = 0; number < kScratchNames; ++number) {
    std::string name = ScratchFileName(fullName, number);
    const NewFile created = CreateNewFile(dos, name);
    if (created.handle != -1) return FontScratchFile{std::move(name), created.handle};
    if (!created.taken) return std::nullopt;
  }
  SetErrorNumber(dos, dos_error::kAccessDenied);
  return std::nullopt;
}

uint16_t WriteWholeFontFile(AppContext& app, const FontStore& store, const std::string& fullName) {
  DosServices& dos = app.dos;
  const std::optional<FontScratchFile> scratch = CreateFontScratchFile(dos, fullName);
  if (!scratch) return GetErrorNumber(dos);
  uint16_t error = WriteAndClose(app, store, scratch->handle);
  if (error == 0) {
    RenameFile(dos, scratch->name, fullName);
    error = GetErrorNumber(dos);
  }
  if (error != 0) DeleteFile(dos, scratch->name);
  return error;
}

}  // namespace tessalum
