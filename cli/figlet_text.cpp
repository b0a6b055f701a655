// Word wrapping, breaking and justifying FIGlet lines.
#include "cli/figlet_text.h"

#include <algorithm>
#include <string>

#include "cli/figlet_line.h"
#include "cli/figlet_smush.h"

namespace tessalum {

namespace {

// Wraps a text into lines of glyphs and hands each finished line, padded for its justification, to
// the sink. FigletTextLayout sends characters, through ParagraphJoiner when paragraphs are on, to
// FigletWriter::Write, which adds glyphs to line_ and breaks it when one does not fit. Outside
// toilet wrapping, characters_ keeps the text behind line_ so that a break at spaces can lay it
// out again. Finish must follow the last Add, or a held newline and the unfinished line are lost.
bool IsSpaceLike(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f'; }

// Where the line stands between words: what decides how it breaks when a character does not fit.
enum class WordState {
  // Write compares states with >=, so the two states that follow a space must stay after these
  // two.
  kLineStart,       // nothing but spaces since the line began
  kInWord,          // in the line's first word
  kSpaceAfterWord,  // in spaces that follow a word
  kWordAfterSpace,  // in a word that follows spaces
  kSkipSpaces,      // after a break: spaces are dropped until the next character
};

}  // namespace

class FigletWriter {
 public:
  FigletWriter(const FigletGlyphs& glyphs, const FigletTextSettings& settings, const FigletLineSink& sink)
      : glyphs_(glyphs), settings_(settings), sink_(sink), line_(settings.height, settings.horizontal, settings.rightToLeft, settings.gap) {
    // Width 80 gives lines of at most 79 columns and 420 characters; the second bound also stops
    // glyphs that add no columns.
    limit_ = settings.width - 1;
    characterLimit_ = settings.width * 4 + 100;
  }

  // A character that does not fit is offered again after the break, hence the loop; each return
  // means it was placed or dropped.
  void Write(char32_t c) {
    if (c == U'\t') c = U' ';
    for (;;) {
      if (state_ == WordState::kSkipSpaces) {
        if (c == U' ') return;
        state_ = WordState::kLineStart;
        // A newline right after a break is swallowed, as the break already ended the line.
        if (c == U'\n') return;
      }
      if (c == U'\n') {
        EndLine();
        state_ = WordState::kLineStart;
        return;
      }
      const Glyph* glyph = glyphs_(c);
      if (glyph == nullptr) return;
      if (settings_.toiletWrap) {
        WriteAsToilet(*glyph);
        return;
      }
      if (Add(c, *glyph)) {
        if (c != U' ') state_ = state_ >= WordState::kSpaceAfterWord ? WordState::kWordAfterSpace : WordState::kInWord;
        else
          state_ = state_ != WordState::kLineStart ? WordState::kSpaceAfterWord : WordState::kLineStart;
        return;
      }
      // Even an empty line cannot take the glyph, so breaking again would loop forever.
      if (line_.Width() == 0) {
        EmitAlone(*glyph);
        state_ = WordState::kSkipSpaces;
        return;
      }
      // A letter that overflows after "ab cd" moves "cd" to the next line; after "abcd" there is
      // no space to break at and the line ends before the letter. A space splits only when spaces
      // already end the line, which drops them.
      const bool split = c == U' ' ? state_ == WordState::kSpaceAfterWord : state_ >= WordState::kSpaceAfterWord;
      if (split) SplitLine();
      else
        EndLine();
      if (c == U' ') {
        state_ = WordState::kSkipSpaces;
        return;
      }
      // After a split the line holds one word, so a second failure ends that line instead of
      // splitting it again.
      state_ = state_ == WordState::kWordAfterSpace ? WordState::kInWord : WordState::kLineStart;
    }
  }

  void Finish() {
    // A text ending in a newline gets no extra empty line.
    if (line_.Width() != 0) EndLine();
  }

 private:
  void WriteAsToilet(const Glyph& glyph) {
    // Counts full widths, ignoring any overlap: at width 80, a line of 76 and a glyph of 6 break
    // even if fitting would save columns.
    if (line_.Width() > 0 && line_.Width() + glyph.width > settings_.width) EndLine();
    if (!line_.Add(glyph, std::max<int64_t>(settings_.width, glyph.width))) EmitAlone(glyph);
  }

  bool Add(char32_t c, const Glyph& glyph) {
    // characters_ grows only once the glyph is placed, so it matches what line_ holds.
    if (static_cast<int64_t>(characters_.size()) + 1 > characterLimit_) return false;
    if (!line_.Add(glyph, limit_)) return false;
    characters_ += c;
    return true;
  }

  // Re-adds characters to the emptied line, as they were laid out the first time.
  void AddAgain(std::u32string_view characters) {
    for (char32_t c : characters)
      if (const Glyph* glyph = glyphs_(c)) Add(c, *glyph);
  }

  // Breaks at the last run of spaces: what comes before it is a line of its own, what follows it
  // starts the next.
  void SplitLine() {
    // A copy, because Reset clears characters_ while the views below are still read.
    const std::u32string characters = characters_;
    std::ptrdiff_t at = static_cast<std::ptrdiff_t>(characters.size()) - 1;
    std::ptrdiff_t lastSpace = at;
    bool gotSpace = false;
    // For "ab  cd" the scan sets lastSpace to 3 and stops with at on 1, so "ab" is emitted and
    // "cd" starts the next line.
    for (; at >= 0; --at) {
      const bool space = characters[static_cast<std::size_t>(at)] == U' ';
      if (!gotSpace && space) {
        gotSpace = true;
        lastSpace = at;
      }
      if (gotSpace && !space) break;
    }
    const std::u32string_view all(characters);
    Reset();
    AddAgain(all.substr(0, static_cast<std::size_t>(at + 1)));
    EndLine();
    AddAgain(all.substr(static_cast<std::size_t>(lastSpace + 1)));
  }

  void Reset() {
    line_.Clear();
    characters_.clear();
  }

  void EndLine() {
    // These point into line_'s own rows, so Emit has to run before Reset.
    std::vector<const std::vector<uint16_t>*> rows;
    for (int row = 0; row < line_.Height(); ++row) rows.push_back(&line_.Row(row));
    Emit(rows, 0, line_.Width());
    Reset();
  }

  // A glyph wider than the line may be, on a line of its own: its first columns, or printed right
  // to left its last ones.
  void EmitAlone(const Glyph& glyph) {
    std::vector<std::vector<uint16_t>> cells(static_cast<std::size_t>(glyph.height));
    std::vector<const std::vector<uint16_t>*> rows;
    for (int row = 0; row < glyph.height; ++row) {
      for (int column = 0; column < glyph.width; ++column) cells[static_cast<std::size_t>(row)].push_back(glyph.At(row, column));
      rows.push_back(&cells[static_cast<std::size_t>(row)]);
    }
    int from = 0;
    // At width 80 a glyph of 100 columns starts from column 21, leaving its last 79.
    if (settings_.rightToLeft && settings_.width > 1 && glyph.width > limit_) from = static_cast<int>(glyph.width - limit_);
    Emit(rows, from, glyph.width - from);
  }

  int64_t Padding(int64_t width) const {
    if (settings_.width <= 1 || settings_.toiletWrap) return 0;
    Justify justify = settings_.justify;
    if (justify == Justify::kAuto) justify = settings_.rightToLeft ? Justify::kRight : Justify::kLeft;
    // At width 80 a line of 60 leaves room 20: centred it gets 10 blanks, to the right 19, ending
    // at column 79.
    const int64_t room = settings_.width - width;
    switch (justify) {
      case Justify::kCentre: return std::max<int64_t>(0, room / 2);
      case Justify::kRight: return std::max<int64_t>(0, room - 1);
      default: return 0;
    }
  }

  void Emit(const std::vector<const std::vector<uint16_t>*>& rows, int from, int width) {
    // A width of 1 or less means no cutting; the limit would otherwise leave no columns.
    if (settings_.width > 1 && !settings_.toiletWrap) width = static_cast<int>(std::min<int64_t>(width, limit_));
    width = std::max(width, 0);
    const int64_t padding = Padding(width);
    Glyph out;
    out.width = static_cast<int>(padding) + width;
    out.height = static_cast<int>(rows.size());
    out.cells.assign(static_cast<std::size_t>(out.width) * rows.size(), kBlankCell);
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const std::vector<uint16_t>& cells = *rows[row];
      for (int column = 0; column < width && from + column < static_cast<int>(cells.size()); ++column) {
        const uint16_t cell = cells[static_cast<std::size_t>(from + column)];
        // Hardblanks have done their work in the layout and turn blank here, so the sink does not
        // see them.
        out.cells[row * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(padding + column)] =
            cell == kHardblankCell ? kBlankCell : cell;
      }
    }
    sink_(out);
  }

  FigletGlyphs glyphs_;
  FigletTextSettings settings_;
  FigletLineSink sink_;
  FigletLine line_;
  int64_t limit_ = 79;
  int64_t characterLimit_ = 420;
  std::u32string characters_;  // the characters of the line, for a break at its spaces
  WordState state_ = WordState::kLineStart;
};

FigletTextLayout::FigletTextLayout(const FigletGlyphs& glyphs, const FigletTextSettings& settings, const FigletLineSink& sink)
    : writer_(std::make_unique<FigletWriter>(glyphs, settings, sink)), paragraphs_(settings.paragraphs) {}

FigletTextLayout::~FigletTextLayout() = default;

void FigletTextLayout::Add(std::u32string_view characters) {
  if (!paragraphs_) {
    for (char32_t c : characters) writer_->Write(c);
    return;
  }
  for (char32_t c : joiner_.Add(characters)) writer_->Write(c);
}

void FigletTextLayout::Finish() {
  // The held newline goes first, since the character it becomes still belongs to the last line.
  if (paragraphs_)
    for (char32_t c : joiner_.Finish()) writer_->Write(c);
  writer_->Finish();
}

// A lone newline becomes a space, and one followed by space-like text stays: "a\nb" gives "a b",
// "a\n\nb" is unchanged. The decision waits for the next character, which may come in a later
// call.
std::u32string ParagraphJoiner::Add(std::u32string_view characters) {
  std::u32string ready;
  // One extra place for a newline held over from the call before.
  ready.reserve(characters.size() + 1);
  for (char32_t c : characters) {
    if (pending_) {
      pending_ = false;
      ready += IsSpaceLike(c) ? U'\n' : U' ';
      afterNewline_ = IsSpaceLike(c);
    }
    if (c == U'\n' && !afterNewline_) {
      pending_ = true;
      continue;
    }
    ready += c;
    // Space and tab do not count, so a newline after them is still held; after a carriage return
    // it passes straight through.
    afterNewline_ = IsSpaceLike(c) && c != U' ' && c != U'\t';
  }
  return ready;
}

std::u32string ParagraphJoiner::Finish() {
  const bool pending = pending_;
  pending_ = false;
  return pending ? std::u32string(1, U' ') : std::u32string();
}

}  // namespace tessalum
