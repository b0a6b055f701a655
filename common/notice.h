// Notices: the red two-line box of 29 text columns over the FILE panel, chosen by a NoticeCode. The
// question codes wait for Y or N (either case; Esc is No); the others stay up for 1000 delay units.
// Unless the answer was Yes, the second line becomes the abort line for another 1000 units. The
// screen under the box is saved and put back with the pop-up background save, and keys typed
// while the box was up are dropped. Each code is one row of the notice table; every text is
// exactly 29 characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/app_context.h"

namespace tessalum {

enum class NoticeCode : uint8_t {
  kFileExists = 1,
  kNoSavedCharacters = 2,
  kCharacterNotSaved = 3,
  kNoFontFiles = 4,
  kFormatIncorrect = 5,
  kCharacterExists = 6,
  kPathNotFound = 7,
  kUnableToReadDrive = 8,
  kDiskFull = 9,
  kWriteProtected = 10,
  // A save whose font file could not be written, and one whose backup could not be made; in both the
  // font file is left as it was.
  kSaveFailed = 11,
  kBackupFailed = 12,
  // The questions before a changed font is thrown away by quitting or by loading another font.
  kQuitDiscards = 13,
  kLoadDiscards = 14,
};

inline constexpr std::size_t kNoticeWidth = 29;
inline constexpr std::string_view kAbortLine = "   Aborting This Procedure   ";
inline constexpr std::string_view kOverwriteQuestion = " Enable Overwrite <Y or N> ? ";

struct NoticeText {
  std::string_view first;  // for the drive notice, the text before and after the drive letter
  std::string_view second;
  bool question;
};

// Code n at index n - 1. A notice added later is one more row here, in the same style.
inline constexpr std::array<NoticeText, 14> kNotices{{
    {"    File Already..EXISTS     ", kOverwriteQuestion, true},
    {" We have NO Saved Characters ", kAbortLine, false},
    {"  That Character..NOT Saved  ", kAbortLine, false},
    {"   There are NO Font Files   ", "      in this Directory      ", false},
    {"  File format is..INCORRECT  ", kAbortLine, false},
    {"  Character Already..EXISTS  ", kOverwriteQuestion, true},
    {" Path as Specified NOT Found ", kAbortLine, false},
    {"   Unable to Read Drive ?:   ", kAbortLine, false},
    {" Disk FULL..Cannot Save File ", kAbortLine, false},
    {"  Disk is...WRITE Protected  ", kAbortLine, false},
    {"  Disk ERROR..File NOT Saved ", kAbortLine, false},
    {"  Backup FAILED..NOT Saved   ", kAbortLine, false},
    {"   Font Changed..NOT Saved   ", " Quit and Discard <Y or N> ? ", true},
    {"   Font Changed..NOT Saved   ", " Load and Discard <Y or N> ? ", true},
}};

constexpr bool NoticeTextsFit() {
  for (const NoticeText& text : kNotices) {
    if (text.first.size() != kNoticeWidth || text.second.size() != kNoticeWidth) return false;
  }
  return kAbortLine.size() == kNoticeWidth;
}
static_assert(NoticeTextsFit(), "every notice line is 29 characters");

inline constexpr uint16_t kNoticeDelay = 1000;
inline constexpr uint8_t kNoticeAttribute = 0x4F;        // bright white on red
inline constexpr uint8_t kNoticeShadowAttribute = 0x08;  // dark grey on black

// The first line of a code, the drive letter in place for the drive notice. A code outside the
// table gives the empty text.
std::string NoticeFirstLine(NoticeCode code, char driveLetter = '?');

// Where the text of a notice starts: row T (one below the path label), column S (14 left of the
// FILE panel's middle column).
CellPosition NoticeTextOrigin(const ZoneTable& zones);

// Shows the notice (the drive notice with its drive letter). True when a question was answered Yes;
// false for No, and for every other notice. A code outside the table shows nothing.
bool ShowNotice(AppContext& app, NoticeCode code, char driveLetter = '?');

// Reads keys without waiting until Y (true), N or Esc (false); other keys and the mouse are ignored.
bool AskYesNo(Console& console);

}  // namespace tessalum
