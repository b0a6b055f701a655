// The [Save File] button: writing the whole store to the font file named by the FILE panel's path
// and file name. A floppy drive (A or B) is probed for a writable disk first, whatever else holds;
// then the store must hold a character and the free-space figure the panel shows must leave room to
// save (common/save_free_space_limit.h), each refusal being one notice (no character, then no room, then a
// write-protected disk).
// An existing file is overwritten only after the user says Yes, and its old content is first
// copied to the backup name (extension "BAK"), keeping its date and time and its extended attributes
// (a new backup has the font file's permission bits, owner and group; one that replaces an older
// backup keeps the older one's); the copy is made in a new scratch file and replaces an older backup
// only when complete, and when it fails the file and any
// older backup are left alone. The font is written into a new scratch file in the same folder (the
// first scratch name free, font/font_file_writer.h) and only a complete one takes the font file's
// place, so a failure never leaves a part of a font under the font's name: the scratch file is
// deleted and a notice says the file was not saved. While writing, a blinking "  SAVING " stands
// over the "File name :" label for 1500 delay units.
#pragma once

#include <cstdint>

#include "common/app_context.h"
#include "font/font_store.h"
#include "font/saved_font.h"

namespace tessalum {

inline constexpr std::size_t kBackupBufferBytes = 4096;
inline constexpr uint16_t kSavingDelay = 1500;
inline constexpr uint8_t kSavingAttribute = 0xBF;  // blinking bright white on cyan
inline constexpr uint8_t kLabelAttribute = 0x30;   // black on cyan

// True when the font file was written; saved then holds the store as written, kept before the
// indicator's delay.
bool SaveFontFile(AppContext& app, const FontStore& store, SavedFont& saved);

}  // namespace tessalum
