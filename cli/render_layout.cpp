// Laying a text out into lines of glyphs as it comes, wrapping them at a width.
#include "cli/render_layout.h"

#include <algorithm>

namespace tessalum {

namespace {

bool IsSpace(char32_t character) { return character == U' ' || character == U'\t'; }

// Width of two runs put side by side.
int64_t Joined(int64_t left, int64_t right, int spacing, bool leftEmpty, bool rightEmpty) {
  if (leftEmpty) return right;
  if (rightEmpty) return left;
  return left + spacing + right;
}

// Width of count items whose own widths add up to total, standing side by side.
int64_t RunWidth(int64_t count, int64_t total, int spacing) {
  return count == 0 ? 0 : total + static_cast<int64_t>(spacing) * (count - 1);
}

std::optional<MissingCharacter> MissingOf(char32_t character) {
  return MissingCharacter{character, CharacterIndexOf(character).has_value()};
}

}  // namespace

int64_t LineWidth(const GlyphLine& line, int spacing) {
  int64_t total = 0;
  for (const LineItem& item : line) total += item.width;
  return RunWidth(static_cast<int64_t>(line.size()), total, spacing);
}

std::optional<MissingCharacter> FirstMissing(const GlyphFont& font, std::u32string_view text, const LayoutSettings& settings) {
  if (settings.skipMissing) return std::nullopt;
  for (char32_t character : text)
    if (character != U'\n' && !IsSpace(character) && font.Find(character) == nullptr) return MissingOf(character);
  return std::nullopt;
}

TextLayout::TextLayout(const GlyphFont& font, const LayoutSettings& settings, GlyphLineSink& sink)
    : font_(font), settings_(settings), sink_(sink) {
  const Glyph* shown = settings.spaceGlyph != nullptr && settings.spaceGlyph->width == settings.spaceWidth ? settings.spaceGlyph : nullptr;
  space_ = LineItem{nullptr, settings.spaceWidth, shown};
}

bool TextLayout::Add(std::u32string_view characters) {
  for (char32_t character : characters) {
    if (stopped_) return false;
    AddCharacter(character);
  }
  return !stopped_;
}

bool TextLayout::Finish() {
  if (!stopped_ && lineOpen_) EndTextLine();
  return !stopped_;
}

void TextLayout::AddCharacter(char32_t character) {
  if (!lineOpen_) {
    lineOpen_ = true;
    emittedOfLine_ = false;
  }
  if (character == U'\n') {
    EndTextLine();
    return;
  }
  if (IsSpace(character)) {
    if (!settings_.widthLimit) {
      AddGlyph(space_);
      return;
    }
    if (!word_.empty() || breakingWord_) EndWord();
    ++gapSpaces_;
    return;
  }
  const Glyph* glyph = font_.Find(character);
  if (glyph == nullptr) {
    if (settings_.skipMissing) return;
    missing_ = MissingOf(character);
    stopped_ = true;
    return;
  }
  AddGlyph({glyph, glyph->width});
}

void TextLayout::AddGlyph(const LineItem& item) {
  if (!settings_.widthLimit) {
    if (!line_.empty() && Joined(width_, item.width, settings_.spacing, false, false) > kMostLineCells) Emit();
    width_ = Joined(width_, item.width, settings_.spacing, line_.empty(), false);
    line_.push_back(item);
    return;
  }
  if (breakingWord_) {
    PlaceBroken(item);
    return;
  }
  word_.push_back(item);
  wordWidth_ = Joined(wordWidth_, item.width, settings_.spacing, word_.size() == 1, false);
  if (wordWidth_ <= *settings_.widthLimit) return;
  // Too wide for any line: whatever comes of the word, it starts a line of its own without the spaces
  // before it and is broken between its glyphs, so its glyphs are placed as they come.
  if (!line_.empty()) Emit();
  gapSpaces_ = 0;
  breakingWord_ = true;
  for (const LineItem& held : word_) PlaceBroken(held);
  word_.clear();
  wordWidth_ = 0;
}

void TextLayout::PlaceBroken(const LineItem& item) {
  if (!line_.empty() && Joined(width_, item.width, settings_.spacing, false, false) > *settings_.widthLimit) Emit();
  width_ = Joined(width_, item.width, settings_.spacing, line_.empty(), false);
  line_.push_back(item);
}

// The spaces and the word after the line being filled are complete: they join the line when they fit
// on it; otherwise the word starts the next line, keeping the spaces before it only when they open
// the text's line and still fit with it. Spaces ending a text's line that do not fit are dropped.
void TextLayout::EndWord() {
  const int64_t limit = *settings_.widthLimit;
  if (breakingWord_) {
    breakingWord_ = false;
    return;
  }
  const int64_t gapWidth = RunWidth(gapSpaces_, gapSpaces_ * settings_.spaceWidth, settings_.spacing);
  const int64_t bothWidth = Joined(gapWidth, wordWidth_, settings_.spacing, gapSpaces_ == 0, word_.empty());
  const bool bothEmpty = gapSpaces_ == 0 && word_.empty();
  bool withGap = true;
  if (Joined(width_, bothWidth, settings_.spacing, line_.empty(), bothEmpty) > limit) {
    if (word_.empty()) {
      gapSpaces_ = 0;
      return;
    }
    if (!line_.empty()) {
      Emit();
      withGap = false;
    }
    // A line holding only the opening spaces would print nothing but blank rows.
    if (bothWidth > limit) withGap = false;
  }
  if (withGap)
    for (int64_t k = 0; k < gapSpaces_; ++k) PlaceBroken(space_);
  for (const LineItem& item : word_) PlaceBroken(item);
  gapSpaces_ = 0;
  word_.clear();
  wordWidth_ = 0;
}

void TextLayout::EndTextLine() {
  if (settings_.widthLimit) EndWord();
  if (!line_.empty() || !emittedOfLine_) Emit();
  lineOpen_ = false;
}

void TextLayout::Emit() {
  if (settings_.rightToLeft) {
    std::reverse(line_.begin(), line_.end());
    if (settings_.widthLimit && !line_.empty()) {
      const int64_t room = *settings_.widthLimit - width_;
      if (room >= settings_.spacing && room > 0)
        line_.insert(line_.begin(), LineItem{nullptr, static_cast<int>(room - settings_.spacing)});
    }
  }
  if (!sink_.TakeLine(line_)) stopped_ = true;
  line_.clear();
  width_ = 0;
  emittedOfLine_ = true;
}

}  // namespace tessalum
