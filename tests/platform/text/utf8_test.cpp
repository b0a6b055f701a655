// Strict UTF-8: every character from 1 to 4 bytes encodes and decodes back, and each kind of
// malformed sequence is found at its first byte.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text/utf8.h"

namespace tessalum {
namespace {

TEST(Utf8TextTest, EncodesAndDecodesEveryLength) {
  const std::u32string text = {U'A', 0x7F, 0x80, 0x7FF, 0x800, 0x2550, 0xFFFD, 0x10000, 0x10FFFF};
  std::string bytes;
  for (char32_t c : text) AppendUtf8(c, bytes);
  EXPECT_EQ(bytes, "A\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xE2\x95\x90\xEF\xBF\xBD\xF0\x90\x80\x80\xF4\x8F\xBF\xBF");
  std::u32string decoded;
  EXPECT_EQ(DecodeUtf8(bytes, decoded), std::nullopt);
  EXPECT_EQ(decoded, text);
}

TEST(Utf8TextTest, MalformedSequencesAreFoundAtTheirFirstByte) {
  const std::vector<std::pair<std::string, std::size_t>> cases = {
      {"ab\x80", 2},            // a continuation byte alone
      {"a\xC0\xAF", 1},         // overlong '/'
      {"\xC1\xBF", 0},          // overlong
      {"\xE0\x80\xAF", 0},      // overlong in three bytes
      {"\xF0\x8F\xBF\xBF", 0},  // overlong in four bytes
      {"x\xED\xA0\x80", 1},     // a surrogate
      {"\xF4\x90\x80\x80", 0},  // past U+10FFFF
      {"\xF5\x80\x80\x80", 0},  // a lead byte no sequence starts with
      {"\xFF", 0},
      {"ok\xE2\x95", 2},            // cut short at the end
      {"\xE2(\x90", 0},             // a continuation byte missing
      {"a\xC3", 1},                 // a two-byte lead at the end
      {"a\xC3x", 1},                // a two-byte lead without its continuation
      {"\xF8\x88\x80\x80\x80", 0},  // a five-byte form
  };
  for (const auto& [bytes, at] : cases) {
    std::u32string decoded;
    EXPECT_EQ(DecodeUtf8(bytes, decoded), std::optional<std::size_t>(at)) << bytes;
    EXPECT_EQ(decoded.size(), bytes.substr(0, at).size()) << "the characters before it";
  }
}

}  // namespace
}  // namespace tessalum
