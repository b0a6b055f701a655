// Splitting a text into lines of glyphs and wrapping them at a width.
#include "cli/render_layout.h"

#include <algorithm>
#include <span>

namespace tessalum {

namespace {

bool IsSpace(char32_t character) { return character == U' ' || character == U'\t'; }

// Width of two runs put side by side.
int64_t Joined(int64_t left, int64_t right, int spacing, bool leftEmpty, bool rightEmpty) {
  if (leftEmpty) return right;
  if (rightEmpty) return left;
  return left + spacing + right;
}

// A line being filled, with its width kept as items are added.
struct LineFill {
  GlyphLine items;
  int64_t width = 0;

  int64_t WidthWith(std::span<const LineItem> more, int spacing) const {
    return Joined(width, RunWidth(more, spacing), spacing, items.empty(), more.empty());
  }
  void Add(std::span<const LineItem> more, int spacing) {
    width = WidthWith(more, spacing);
    items.insert(items.end(), more.begin(), more.end());
  }
  static int64_t RunWidth(std::span<const LineItem> run, int spacing) {
    int64_t total = 0;
    for (const LineItem& item : run) total += item.width;
    return run.empty() ? 0 : total + static_cast<int64_t>(spacing) * static_cast<int64_t>(run.size() - 1);
  }
};

// Wraps one line of the text at limit, appending the lines of glyphs it takes to out.
void WrapLine(const GlyphLine& line, int spacing, int64_t limit, std::vector<GlyphLine>& out) {
  const std::span<const LineItem> items(line);
  const std::size_t before = out.size();
  LineFill current;
  std::size_t at = 0;
  while (at < items.size()) {
    const std::size_t gapStart = at;
    while (at < items.size() && items[at].glyph == nullptr) ++at;
    const std::size_t wordStart = at;
    while (at < items.size() && items[at].glyph != nullptr) ++at;
    const std::span<const LineItem> word = items.subspan(wordStart, at - wordStart);
    const std::span<const LineItem> gapAndWord = items.subspan(gapStart, at - gapStart);
    if (current.WidthWith(gapAndWord, spacing) <= limit) {
      current.Add(gapAndWord, spacing);
      continue;
    }
    if (word.empty()) break;  // spaces ending the line that do not fit: invisible anyway
    // The word goes to a line of its own, leaving the spaces before it at the break; only spaces
    // that open the text's line stay with it.
    std::span<const LineItem> rest = gapAndWord;
    if (!current.items.empty()) {
      out.push_back(std::move(current.items));
      current = LineFill{};
      rest = word;
    }
    // Opening spaces stay only while the whole word still fits after them; a line holding only
    // them would print nothing but blank rows.
    if (current.WidthWith(rest, spacing) > limit) rest = word;
    if (current.WidthWith(rest, spacing) <= limit) {
      current.Add(rest, spacing);
      continue;
    }
    for (std::size_t k = 0; k < rest.size(); ++k) {
      const std::span<const LineItem> one = rest.subspan(k, 1);
      if (!current.items.empty() && current.WidthWith(one, spacing) > limit) {
        out.push_back(std::move(current.items));
        current = LineFill{};
      }
      current.Add(one, spacing);
    }
  }
  if (!current.items.empty() || out.size() == before) out.push_back(std::move(current.items));
}

}  // namespace

int64_t LineWidth(const GlyphLine& line, int spacing) { return LineFill::RunWidth(line, spacing); }

TextLayout LayOutText(const GlyphFont& font, std::u32string_view text, const LayoutSettings& settings) {
  TextLayout layout;
  std::vector<GlyphLine> textLines(1);
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char32_t character = text[at];
    if (character == U'\n') {
      if (at + 1 < text.size()) textLines.emplace_back();
      continue;
    }
    if (IsSpace(character)) {
      const Glyph* shown =
          settings.spaceGlyph != nullptr && settings.spaceGlyph->width == settings.spaceWidth ? settings.spaceGlyph : nullptr;
      textLines.back().push_back({nullptr, settings.spaceWidth, shown});
      continue;
    }
    const Glyph* glyph = font.Find(character);
    if (glyph == nullptr) {
      if (settings.skipMissing) continue;
      layout.missing = MissingCharacter{character, CharacterIndexOf(character).has_value()};
      return layout;
    }
    textLines.back().push_back({glyph, glyph->width});
  }
  if (text.empty()) return layout;
  if (!settings.widthLimit) {
    layout.lines = std::move(textLines);
    return layout;
  }
  for (const GlyphLine& line : textLines) WrapLine(line, settings.spacing, *settings.widthLimit, layout.lines);
  return layout;
}

void ReverseLines(std::vector<GlyphLine>& lines, int spacing, std::optional<int> widthLimit) {
  for (GlyphLine& line : lines) {
    std::reverse(line.begin(), line.end());
    if (!widthLimit || line.empty()) continue;
    const int64_t room = *widthLimit - LineWidth(line, spacing);
    if (room >= spacing && room > 0) line.insert(line.begin(), LineItem{nullptr, static_cast<int>(room - spacing)});
  }
}

}  // namespace tessalum
