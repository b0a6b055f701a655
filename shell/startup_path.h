// The directory current at start-up, kept in a fixed field of 26 characters: the path as the FILE
// panel first showed it, cut to 26 characters or filled up with blanks. When the program ends the
// directory is changed back to the field's text without its trailing blanks, so a longer start-up
// path is kept cut (and the change back then names no directory and does nothing).
#pragma once

#include <string>
#include <string_view>

namespace tessalum {

inline constexpr std::size_t kStartupPathWidth = 26;

class StartupPath {
 public:
  void Keep(std::string_view path) {
    field_.assign(path.substr(0, kStartupPathWidth));
    field_.resize(kStartupPathWidth, ' ');
  }
  const std::string& Field() const { return field_; }
  std::string Trimmed() const {
    const std::size_t end = field_.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : field_.substr(0, end + 1);
  }

 private:
  std::string field_ = std::string(kStartupPathWidth, ' ');
};

}  // namespace tessalum
