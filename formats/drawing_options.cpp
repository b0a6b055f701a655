// Finding the render options that draw an imported font as its source draws itself.
#include "formats/drawing_options.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tessalum {

namespace {

// A whole glyph's width and the blank columns left and right of what it shows.
struct Margins {
  char32_t character = 0;
  int width = 0;
  int left = 0;
  int right = 0;
  bool blank = false;  // shows nothing: all its columns are margin
  int Visible() const { return width - left - right; }
};

Margins MarginsOf(char32_t character, const Glyph& glyph) {
  int first = glyph.width;
  int last = -1;
  for (int row = 0; row < glyph.height; ++row)
    for (int column = 0; column < glyph.width; ++column)
      if (!CellBlank(glyph.At(row, column))) {
        first = std::min(first, column);
        last = std::max(last, column);
      }
  if (last < 0) return {character, glyph.width, glyph.width, 0, true};
  return {character, glyph.width, first, glyph.width - 1 - last};
}

// The margins of the glyphs the font file keeps whole (those that show nothing too).
std::vector<Margins> KeptMargins(const GlyphFont& source, const GlyphFont& kept, const std::vector<char32_t>& cut) {
  std::vector<Margins> margins;
  for (const auto& [character, glyph] : kept.glyphs) {
    const Glyph* whole = source.Find(character);
    if (whole == nullptr || std::find(cut.begin(), cut.end(), character) != cut.end()) continue;
    margins.push_back(MarginsOf(character, *whole));
  }
  return margins;
}

// The left and right margins most glyphs that show something have (of equally common ones, the
// smallest left margin).
std::pair<int, int> CommonMargins(const std::vector<Margins>& margins) {
  std::map<std::pair<int, int>, int> counts;
  for (const Margins& m : margins)
    if (!m.blank) ++counts[{m.left, m.right}];
  if (counts.empty()) return {0, 0};
  return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
}

}  // namespace

std::string DrawingOptions::Options() const {
  std::string options;
  if (fixedWidth) options += " --fixed=" + std::to_string(*fixedWidth);
  if (spacingNamed) options += " --spacing " + std::to_string(spacing);
  if (spaceNamed) options += " --space " + std::to_string(spaceWidth);
  return options;
}

DrawingOptions DrawingOptionsOf(const GlyphFont& source, const GlyphFont& kept, const std::vector<char32_t>& cut) {
  DrawingOptions options;
  const std::vector<Margins> margins = KeptMargins(source, kept, cut);
  // A glyph that shows nothing is all margin: a font file keeps it with no width.
  const auto first = std::find_if(margins.begin(), margins.end(), [](const Margins& m) { return !m.blank; });
  if (first == margins.end()) return options;
  const int sourceSpacing = source.letterSpacing.value_or(1);
  const int sourceSpace = source.spaceWidth.value_or(source.Narrowest());
  const bool sameMargins = std::all_of(margins.begin(), margins.end(), [&](const Margins& m) {
    return m.blank || (m.left == first->left && m.right == first->right);
  });
  const bool sameWidth =
      std::all_of(margins.begin(), margins.end(), [&](const Margins& m) { return m.width == margins.front().width; });
  int defaultSpace = 0;
  if (sameMargins || !sameWidth) {
    // The margins of two neighbours and the font's spacing make render's spacing; the space loses
    // the margins on either side of it.
    const auto [left, right] = CommonMargins(margins);
    options.spacing = sourceSpacing + left + right;
    options.spaceWidth = sourceSpace - left - right;
    for (const Margins& m : margins) {
      if (m.left == left && m.right == right) continue;
      const int narrower = m.left + m.right - left - right;
      if (narrower != 0 || !m.blank) options.differences.push_back({m.character, narrower, narrower == 0 ? m.left - left : 0});
    }
    for (const Margins& m : margins)
      if (!m.blank) defaultSpace = defaultSpace == 0 ? m.Visible() : std::min(defaultSpace, m.Visible());
  } else {
    // One width for all: each glyph keeps its place in a cell that wide, which render's fixed
    // width counts from the leftmost column any glyph uses; every cell moves by that alike.
    options.fixedWidth = margins.front().width;
    options.spacing = sourceSpacing;
    options.spaceWidth = sourceSpace;
    defaultSpace = *options.fixedWidth;
  }
  if (options.spaceWidth < 0) {
    options.spaceWider = -options.spaceWidth;
    options.spaceWidth = 0;
  }
  const Glyph* space = source.Find(U' ');
  options.spaceShows = space != nullptr && ShowsSomething(*space);
  options.spacingNamed = options.spacing != 1;
  options.spaceNamed = options.spaceWidth != defaultSpace;
  return options;
}

}  // namespace tessalum
