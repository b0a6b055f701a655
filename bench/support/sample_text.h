// The text the rendering benchmarks print: 1,000 characters of mixed capitals, small letters,
// digits and marks that every font of the character set holds.
#pragma once

#include <string>

namespace tessalum::bench {

inline std::string ThousandCharacterText() {
  const std::string sentence = "The Quick Brown Fox jumps over the lazy dog; 0123456789 = [a+b]*c! ";
  std::string text;
  while (text.size() < 1000) text += sentence;
  text.resize(1000);
  return text;
}

}  // namespace tessalum::bench
