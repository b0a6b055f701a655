// Font file names forced into the form BASE.LCF.
#include "panel/font_file_name.h"

#include <algorithm>

namespace tessalum {

std::string NormaliseFontFileName(std::string_view name) {
  const std::string_view base = name.substr(0, std::min(name.find('.'), kFontFileBaseLimit));
  return std::string(base) + std::string(kFontFileExtension);
}

}  // namespace tessalum
