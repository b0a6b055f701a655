// Standard input's text decoded in pieces: split anywhere, the pieces give the characters of the
// whole text, CR LF read as LF (also when a piece ends between them) and a lone CR kept; a malformed
// or unfinished sequence is named by its offset in the whole input, wherever the pieces meet.
#include "cli/text_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tessalum {
namespace {

struct Decoded {
  std::u32string codes;
  std::optional<uint64_t> bad;
};

// The input in pieces cut at the given offsets.
Decoded DecodeInPieces(const std::string& input, std::vector<std::size_t> cuts) {
  TextInputDecoder decoder;
  Decoded decoded;
  std::u32string codes;
  std::size_t from = 0;
  cuts.push_back(input.size());
  for (std::size_t cut : cuts) {
    decoded.bad = decoder.Decode(std::string_view(input).substr(from, cut - from), codes);
    decoded.codes += codes;
    if (decoded.bad) return decoded;
    from = cut;
  }
  decoded.bad = decoder.Finish(codes);
  decoded.codes += codes;
  return decoded;
}

TEST(TextInputTest, PiecesSplitAnywhereGiveTheWholeText) {
  const std::string input = "A\u00e9\r\n\u2550\r\rb\U0001F600\r";
  const std::u32string expected = U"A\u00e9\n\u2550\r\rb\U0001F600\r";
  for (std::size_t first = 0; first <= input.size(); ++first)
    for (std::size_t second = first; second <= input.size(); ++second) {
      const Decoded decoded = DecodeInPieces(input, {first, second});
      EXPECT_EQ(decoded.bad, std::nullopt) << first << ", " << second;
      EXPECT_EQ(decoded.codes, expected) << first << ", " << second;
    }
}

TEST(TextInputTest, AFaultIsNamedByItsOffsetInTheWholeInput) {
  struct Case {
    std::string input;
    uint64_t bad;
    std::u32string before;  // the characters decoded before the fault, whatever the pieces
  };
  for (const Case& c : {Case{"ab\xC3(", 2, U"ab"}, Case{"ab\xED\xA0\x80z", 2, U"ab"}, Case{"a\xFF", 1, U"a"},
                        Case{"abc\xE2\x95", 3, U"abc"}, Case{"\r\n\xF0\x9F\x98", 2, U"\n"}})
    for (std::size_t cut = 0; cut <= c.input.size(); ++cut) {
      const Decoded decoded = DecodeInPieces(c.input, {cut});
      EXPECT_EQ(decoded.bad, c.bad) << c.input << " cut at " << cut;
      EXPECT_EQ(decoded.codes.substr(0, c.before.size()), c.before) << c.input << " cut at " << cut;
    }
}

}  // namespace
}  // namespace tessalum
