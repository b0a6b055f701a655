// Writing the whole font store as a font file: the header, the flags and the images, one block each
// from the file's start, through a handle open for reading and writing (an existing file is not
// truncated, so bytes of a longer file past the font stay). Writing stops at the first failure; the
// file is closed whatever happened. A whole font goes to a scratch file first, created new beside
// the font file under the first of its scratch names that nothing stands under (so no file of the
// user's and no link is ever written through), and takes the font file's name only once complete.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/app_context.h"
#include "font/font_store.h"

namespace tessalum {

// 0 when the font was written and the file closed; otherwise the DOS error number of the first step
// that failed (61 for a disk that filled up).
uint16_t WriteFontFile(AppContext& app, const FontStore& store, const std::string& name);

// A scratch file just created, open for reading and writing.
struct FontScratchFile {
  std::string name;
  int16_t handle = -1;
};
// Creates the scratch file beside fullName under its first free scratch name; nothing when none
// could be made (the DOS error number tells why; every name taken records access denied).
std::optional<FontScratchFile> CreateFontScratchFile(DosServices& dos, const std::string& fullName);

// Writes the font into a new scratch file beside fullName, then puts it in fullName's place in one
// step; on a failure the scratch file goes and fullName is as it was. 0, or the first error number.
uint16_t WriteWholeFontFile(AppContext& app, const FontStore& store, const std::string& fullName);

}  // namespace tessalum
