// Standard input read a piece at a time, the one loop every command reads it with: each piece is
// handed on as it comes, so that a command holds only what it keeps of them.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace tessalum {

enum class InputEnd {
  kEnd,         // the input ended
  kStopped,     // the taker stopped the reading
  kUnreadable,  // reading failed
};

inline constexpr std::string_view kUnreadableInput = "standard input cannot be read";

// Hands the pieces of in (at most pieceBytes each) to take, in order, until the input ends or take
// returns false.
template <typename Take>
InputEnd ReadPieces(std::istream& in, std::size_t pieceBytes, Take take) {
  std::string piece(pieceBytes, '\0');
  while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0)
    if (!take(std::string_view(piece.data(), static_cast<std::size_t>(in.gcount())))) return InputEnd::kStopped;
  return in.bad() ? InputEnd::kUnreadable : InputEnd::kEnd;
}

}  // namespace tessalum
