// File names and stems cut from paths.
#include "platform/host/path_names.h"

namespace tessalum {

// Both functions return views into the caller's characters, copying nothing; a path that ends in a
// slash gives an empty name.
std::string_view FileNameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view StemOf(std::string_view path) {
  const std::string_view name = FileNameOf(path);
  const std::size_t dot = name.find_last_of('.');
  // a.tar.gz gives a.tar.
  return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace tessalum
