// Strict UTF-8 decoding of the text typed for render: every malformed form is refused at its first
// byte; the longest valid forms decode; encoding gives back the bytes.
#include <string>

#include <gtest/gtest.h>

#include "cli/text_utf8.h"

namespace tessalum {
namespace {

TEST(TextUtf8Test, DecodesAndEncodesEveryLength) {
  const std::string bytes = "A\u00e9\u2550\U0001F600\U0010FFFF\uFFFD";
  const Utf8Decoding decoded = DecodeUtf8Text(bytes);
  ASSERT_TRUE(decoded.valid);
  EXPECT_EQ(decoded.text, U"A\u00e9\u2550\U0001F600\U0010FFFF\uFFFD");
  std::string encoded;
  for (char32_t code : decoded.text) AppendUtf8Text(code, encoded);
  EXPECT_EQ(encoded, bytes);
}

TEST(TextUtf8Test, RefusesMalformedSequencesAtTheirFirstByte) {
  struct Case {
    std::string bytes;
    std::size_t offset;
  };
  const Case cases[] = {
      {"ab\x80", 2},              // a stray continuation byte
      {"a\xC3", 1},               // truncated at the end
      {"a\xC3x", 1},              // a lead without its continuation
      {"\xE2\x95", 0},            // three-byte form cut short
      {"\xC0\xAF", 0},            // overlong '/'
      {"\xC1\xBF", 0},            // overlong two-byte lead
      {"\xE0\x80\xAF", 0},        // overlong three-byte form
      {"\xF0\x80\x80\xAF", 0},    // overlong four-byte form
      {"x\xED\xA0\x80", 1},       // a surrogate
      {"\xF4\x90\x80\x80", 0},    // above U+10FFFF
      {"\xF8\x88\x80\x80\x80", 0},  // five-byte form
      {"\xFF", 0},
  };
  for (const Case& c : cases) {
    const Utf8Decoding decoded = DecodeUtf8Text(c.bytes);
    EXPECT_FALSE(decoded.valid) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded.badOffset, c.offset) << testing::PrintToString(c.bytes);
    EXPECT_TRUE(decoded.text.empty());
  }
}

}  // namespace
}  // namespace tessalum
