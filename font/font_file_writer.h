// Writing the whole font store into an existing file as a font file: the header, the flags and the
// images, one block each from the file's start, through a handle opened for reading and writing
// (the file is not truncated, so bytes of a longer file past the font stay). Writing stops at the
// first failure; the file is closed whatever happened.
#pragma once

#include <cstdint>
#include <string>

#include "common/app_context.h"
#include "font/font_store.h"

namespace tessalum {

// 0 when the font was written and the file closed; otherwise the DOS error number of the first step
// that failed (61 for a disk that filled up).
uint16_t WriteFontFile(AppContext& app, const FontStore& store, const std::string& name);

// Writes the font under the scratch name beside fullName (extension "$$$"), then puts it in
// fullName's place in one step; on a failure the scratch file goes and fullName is as it was.
// 0, or the first error number.
uint16_t WriteWholeFontFile(AppContext& app, const FontStore& store, const std::string& fullName);

}  // namespace tessalum
