// Font file names forced into the form BASE.LCF.
#include "panel/font_file_name.h"

namespace tessalum {

void NormaliseFontFileName(std::string& name) {
  std::string base = name.substr(0, name.find('.'));
  if (base.size() > kFontFileBaseLimit) base.resize(kFontFileBaseLimit);
  name = base + std::string(kFontFileExtension);
}

}  // namespace tessalum
