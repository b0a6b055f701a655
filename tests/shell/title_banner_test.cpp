// The banner's shape: row lengths and first characters, eight hollow capitals whose double-line
// outlines close on themselves, the letters' widths and gaps, and the shade shadow down the column
// left of each letter and along the tenth row.
#include "shell/title_banner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessalum {
namespace {

constexpr char kShade = '\xB0';

// Which sides a double-line character joins: up, down, left, right.
struct Joins {
  bool up, down, left, right;
};

bool BoxJoins(char c, Joins& joins) {
  switch (static_cast<uint8_t>(c)) {
    case 0xC9: joins = {false, true, false, true}; return true;  // ╔
    case 0xBB: joins = {false, true, true, false}; return true;  // ╗
    case 0xC8: joins = {true, false, false, true}; return true;  // ╚
    case 0xBC: joins = {true, false, true, false}; return true;  // ╝
    case 0xCD: joins = {false, false, true, true}; return true;  // ═
    case 0xBA: joins = {true, true, false, false}; return true;  // ║
    default: return false;
  }
}

char At(const std::array<std::string, kBannerRows>& banner, int row, int column) {
  if (row < 0 || row >= static_cast<int>(kBannerRows) || column < 0) return ' ';
  const std::string& line = banner[static_cast<std::size_t>(row)];
  return column < static_cast<int>(line.size()) ? line[static_cast<std::size_t>(column)] : ' ';
}

bool IsBox(char c) {
  Joins ignored{};
  return BoxJoins(c, ignored);
}

TEST(TitleBannerTest, RowsHaveTheirLengthsAndFirstCharacters) {
  const auto& banner = TitleBanner();
  const std::array<std::size_t, kBannerRows> lengths{79, 79, 76, 76, 76, 76, 76, 76, 76, 75};
  for (std::size_t r = 0; r < kBannerRows; ++r) {
    EXPECT_EQ(banner[r].size(), lengths[r]) << "row " << r + 1;
    EXPECT_EQ(banner[r][0], r == 0 ? ' ' : kShade) << "row " << r + 1;
  }
}

TEST(TitleBannerTest, LettersAreClosedDoubleLineOutlines) {
  const auto& banner = TitleBanner();
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < static_cast<int>(banner[static_cast<std::size_t>(r)].size()); ++c) {
      const char ch = At(banner, r, c);
      Joins j{};
      if (!BoxJoins(ch, j)) {
        EXPECT_TRUE(ch == ' ' || ch == kShade) << "row " << r + 1 << " column " << c + 1;
        continue;
      }
      Joins n{};
      // Every side a character joins meets a character that joins back, and no other side does.
      EXPECT_EQ(j.up, BoxJoins(At(banner, r - 1, c), n) && n.down) << r + 1 << "," << c + 1;
      EXPECT_EQ(j.down, BoxJoins(At(banner, r + 1, c), n) && n.up) << r + 1 << "," << c + 1;
      EXPECT_EQ(j.left, BoxJoins(At(banner, r, c - 1), n) && n.right) << r + 1 << "," << c + 1;
      EXPECT_EQ(j.right, BoxJoins(At(banner, r, c + 1), n) && n.left) << r + 1 << "," << c + 1;
    }
  }
  for (char ch : banner[9]) EXPECT_TRUE(ch == ' ' || ch == kShade);
}

TEST(TitleBannerTest, EightLettersWithShadowsAndGaps) {
  const auto& banner = TitleBanner();
  // A letter is a run of columns that hold a box character on some row.
  struct Span {
    int first, last;
  };
  std::vector<Span> letters;
  for (int c = 0; c < 80; ++c) {
    bool box = false;
    for (int r = 0; r < 9; ++r) box = box || IsBox(At(banner, r, c));
    if (!box) continue;
    if (!letters.empty() && letters.back().last == c - 1)
      letters.back().last = c;
    else
      letters.push_back({c, c});
  }
  ASSERT_EQ(letters.size(), 8u);
  for (std::size_t k = 0; k < letters.size(); ++k) {
    const Span s = letters[k];
    const int width = s.last - s.first + 1;
    EXPECT_GE(width, 5);
    EXPECT_LE(width, 9);
    // Every letter is nine rows tall.
    bool top = false, bottom = false;
    for (int c = s.first; c <= s.last; ++c) {
      top = top || IsBox(At(banner, 0, c));
      bottom = bottom || IsBox(At(banner, 8, c));
    }
    EXPECT_TRUE(top && bottom) << "letter " << k + 1;
    if (k > 0) {
      const int gap = s.first - letters[k - 1].last - 1;
      EXPECT_TRUE(gap == 2 || gap == 3) << "gap before letter " << k + 1;
    }
    const int shadow = s.first - 1;
    EXPECT_EQ(At(banner, 0, shadow), ' ') << "letter " << k + 1;
    for (int r = 1; r < 10; ++r) EXPECT_EQ(At(banner, r, shadow), kShade) << "letter " << k + 1;
    for (int c = shadow; c < shadow + width; ++c) EXPECT_EQ(At(banner, 9, c), kShade);
    EXPECT_EQ(At(banner, 9, shadow + width), ' ');
  }
  EXPECT_EQ(letters.front().first, 1);
  EXPECT_EQ(letters.back().last, 75);
}

}  // namespace
}  // namespace tessalum
