// The fixed texts of the FILE and CHARACTER panel: the two section titles, the four 12-character
// labels, the two button bars with the buttons in them and the version line that closes the panel.
#pragma once

#include <string_view>

#include "common/program_version.h"

namespace tessalum {

inline constexpr std::string_view kCharacterTitle = " CHARACTER ";
inline constexpr std::string_view kFileTitle = " FILE ";
inline constexpr std::string_view kCharacterLabel = "Character : ";
inline constexpr std::string_view kPathLabel = "Path      : ";
inline constexpr std::string_view kFileNameLabel = "File name : ";
inline constexpr std::string_view kBytesFreeLabel = "Bytes free: ";
inline constexpr std::string_view kCharacterButtonBar = "[ Save ] [ Recall ]  [ New ] [ Erase ]";
inline constexpr std::string_view kFileButtonBar = "[Save File] [Load File]  [Help] [Quit]";
// The buttons as they stand in the bars; their hot zones are found from where they stand.
inline constexpr std::string_view kSaveCharacterButton = "[ Save ]";
inline constexpr std::string_view kRecallCharacterButton = "[ Recall ]";
inline constexpr std::string_view kNewCharacterButton = "[ New ]";
inline constexpr std::string_view kEraseCharacterButton = "[ Erase ]";
inline constexpr std::string_view kSaveFileButton = "[Save File]";
inline constexpr std::string_view kLoadFileButton = "[Load File]";
inline constexpr std::string_view kHelpButton = "[Help]";
inline constexpr std::string_view kQuitButton = "[Quit]";
inline constexpr std::string_view kVersionLine = "Tessalum LARGE font editor version " TESSALUM_VERSION;

// The name a font starts with, before it is put into the form BASE.LCF.
inline constexpr std::string_view kFirstFontFileName = "UNTITLED";

// Cells of the path field, from the path value anchor.
inline constexpr std::size_t kPathFieldWidth = 26;
// Cells of the file-name field, from the file-name value anchor.
inline constexpr std::size_t kFileNameFieldWidth = 9;

static_assert(kCharacterLabel.size() == 12 && kPathLabel.size() == 12 &&
              kFileNameLabel.size() == 12 && kBytesFreeLabel.size() == 12);
static_assert(kVersionLine.size() == 38, "the version line fills the panel row but for one column");

}  // namespace tessalum
