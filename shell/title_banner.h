// The banner of the title screen: the program's name as eight hollow capitals drawn with double box
// lines, nine rows tall, each letter with a light-shade shadow down the column on its left (from
// the second row on) and along a tenth row beneath it. The first row begins with a blank, the
// others with the shade; the rows are 79, 79, 76 (seven times) and 75 characters long.
#pragma once

#include <array>
#include <string>

namespace tessalum {

inline constexpr std::size_t kBannerRows = 10;
inline constexpr std::array<std::size_t, kBannerRows> kBannerRowLengths{79, 79, 76, 76, 76,
                                                                        76, 76, 76, 76, 75};

// The ten rows as CP437 text, composed once.
const std::array<std::string, kBannerRows>& TitleBanner();

}  // namespace tessalum
