// What import keeps of a font at its full size and the lines it says about the rest: fonts of a
// few glyphs, each showing one case, as a table of expected notes (or refusal).
#include "formats/font_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessalum::test {
namespace {

// Runs ImportFont over a table of hand-built fonts and compares the notes, the refusal and the
// characters kept with what each row expects. GlyphWith draws a glyph from a list of inked cells,
// FontOf gathers glyphs into a font, and Cases sets spacing, space width and layout on those fonts
// before placing them in rows. The single test copies each row's font, adds the row's left-out
// characters and direction, and imports it. Texts are compared whole, so a change of wording in
// the import has to be made here too.
constexpr uint16_t kInk = 0x07DB;  // a full block in light grey

// A glyph of rows x columns, blank but for the cells listed (row, column).
Glyph GlyphWith(int rows, int columns, const std::vector<std::pair<int, int>>& inked) {
  // Width comes before height in Glyph, the reverse of this function's rows, columns order. Cells
  // lie row after row: in a glyph of 3 columns, row 1, column 2 is index 1 * 3 + 2 = 5.
  Glyph glyph{columns, rows, std::vector<uint16_t>(static_cast<std::size_t>(rows * columns), kBlankCell)};
  for (const auto& [row, column] : inked) glyph.cells[static_cast<std::size_t>(row * columns + column)] = kInk;
  return glyph;
}

// One row of the table, filled by position, so the order of the fields matters. A row expecting a
// refusal leaves notes and kept empty; a row expecting success has an empty refusal. The test
// moves leftOut and rightToLeft into the font, while strict goes to ImportFont as an argument.
struct ImportCase {
  const char* name;
  GlyphFont font;
  std::map<char32_t, LeftOutCharacter> leftOut;
  bool rightToLeft = false;
  bool strict = false;
  std::vector<std::string> notes;
  std::string refusal;
  std::vector<char32_t> kept;  // the characters of the set kept
};

GlyphFont FontOf(std::map<char32_t, Glyph> glyphs) {
  GlyphFont font;
  font.glyphs = std::move(glyphs);
  // The loop reads font.glyphs because the parameter has just been moved from. The font becomes as
  // high as its highest glyph, and lower glyphs keep their own height.
  for (const auto& [character, glyph] : font.glyphs) font.height = std::max(font.height, glyph.height);
  return font;
}

std::vector<ImportCase> Cases() {
  // Ink on the diagonal touches both columns, so this glyph has no blank margin and adds nothing
  // to the spacing a note names.
  const Glyph small = GlyphWith(2, 2, {{0, 0}, {1, 1}});
  constexpr LeftOutCause kNoGlyph = LeftOutCause::kNoCp437Glyph;
  // The same field at is worded by cause: a column for a missing glyph here, a byte for malformed
  // UTF-8 in badLeft. The line number appears in the text only where one is set, as in badLeft's
  // 90.
  const LeftOutCharacter snowLeft{.code = 'q', .row = 2, .cause = kNoGlyph, .at = 2, .codePoint = 0x2603};
  const std::string snow = "character 'q', row 2, column 2: U+2603 has no code page 437 glyph";
  const LeftOutCharacter badLeft{.code = 'z', .row = 1, .line = 90, .cause = LeftOutCause::kMalformedUtf8, .at = 1};
  const std::string bad = "character 'z', row 1 (line 90): malformed UTF-8 at byte 1";
  GlyphFont spaced = FontOf({{U'A', small}});
  spaced.letterSpacing = 2;
  spaced.spaceWidth = 5;
  GlyphFont asRender = FontOf({{U'A', small}});  // spacing 1 and a space as wide as 'A': render's own
  asRender.letterSpacing = 1;
  asRender.spaceWidth = 2;
  // FIGlet fonts: glyphs side by side (spacing 0) with the blank margins they carry.
  GlyphFont touching = FontOf({{U'A', small}, {U'b', GlyphWith(2, 3, {{0, 0}, {1, 2}})}});
  touching.letterSpacing = 0;
  touching.spaceWidth = 7;
  // Both glyphs have one blank column on the right and none on the left. Spacing 0 plus that
  // margin is 1, which render uses anyway, so the note names only the space: 4 - 1 = 3. The gap
  // around a space stays 5 columns: 1 + 4 in the font, 1 + 3 + 1 as rendered.
  GlyphFont marginRight = FontOf({{U'A', GlyphWith(2, 3, {{0, 0}, {1, 1}})}, {U'b', GlyphWith(2, 4, {{0, 0}, {1, 2}})}});
  marginRight.letterSpacing = 0;
  marginRight.spaceWidth = 4;  // one column of it the margin of the letter before
  // The margins differ from glyph to glyph, but all three are 4 columns wide, as is the space. One
  // fixed width therefore reproduces the font, and no character has to be named as an exception.
  GlyphFont fixed = FontOf({{U'A', GlyphWith(2, 4, {{0, 1}, {1, 2}})}, {U'i', GlyphWith(2, 4, {{0, 2}})}, {U'W', GlyphWith(2, 4, {{0, 0}, {1, 3}})}});
  fixed.letterSpacing = 0;
  fixed.spaceWidth = 4;
  // 'A' and 'b' have no left margin and one blank column on the right, so spacing 1 + 1 = 2 fits
  // them. The others come out one column narrower: 'i' advances 3 + 1 = 4 in the font but 1 + 2 =
  // 3 as rendered. No space width is set, so the narrowest glyph's 3 counts, less the margin: 2.
  GlyphFont varying = FontOf({{U'A', GlyphWith(2, 3, {{0, 0}, {1, 1}})}, {U'b', GlyphWith(2, 4, {{0, 0}, {1, 2}})}, {U'i', GlyphWith(2, 3, {{0, 0}})}, {U'j', GlyphWith(2, 4, {{0, 1}, {1, 2}})}, {U'l', GlyphWith(2, 3, {{0, 1}})}});
  varying.letterSpacing = 1;  // as a TheDraw-style font declaring widths wider than its cells
  GlyphFont ownSpace = FontOf({{U'A', small}, {U' ', GlyphWith(2, 3, {{1, 0}, {1, 1}, {1, 2}})}});
  ownSpace.letterSpacing = 0;
  ownSpace.spaceWidth = 3;
  // Spacing 1 between glyphs without margins is what render does by itself, so the layout is the
  // only thing left to report. The fitted copy below differs in its horizontal fit alone.
  GlyphFont smushed = FontOf({{U'A', small}});
  smushed.letterSpacing = 1;
  smushed.figletLayout = FigletLayout{{FigletFit::kSmushing, 0b1111}, {FigletFit::kFull}};
  GlyphFont fitted = smushed;
  fitted.figletLayout->horizontal = {FigletFit::kFitting};
  // Each glyph has one blank column on both sides, which makes the spacing 0 + 1 + 1 = 2. The
  // space would then need 1 - 2 = -1 columns; it stops at 0, and the gap is 4 columns instead of
  // 3, hence the "1 column wider" of the note.
  GlyphFont narrowSpace = FontOf({{U'A', GlyphWith(2, 3, {{0, 1}})}, {U'b', GlyphWith(2, 4, {{0, 1}, {1, 2}})}});
  narrowSpace.letterSpacing = 0;
  narrowSpace.spaceWidth = 1;
  // Sizes in the notes are rows x columns, and the limit is 14 x 16. The 15 x 17 'W' has ink at
  // (0, 0), (14, 0) and (0, 16): the last two fall outside, so 2 cells are lost and the glyph is
  // kept. The '.' has ink in row 15 only and is dropped, while the blank ',' loses nothing and
  // stays. Among characters outside the 78, an unshowable '?' is counted, but the blank '(' is not
  // mentioned.
  return {
      {"clean", FontOf({{U'A', small}, {U'b', small}}), {}, false, false, {}, "", {U'A', U'b'}},
      {"unshowable left out", FontOf({{U'A', small}}), {{U'q', snowLeft}, {U'z', badLeft}}, false, false, {"left out 2 of the 78 characters (--approximate puts look-alikes in place where it has them): 'q' (" + snow + "), 'z' (" + bad + ")"}, "", {U'A'}},
      {"unshowable refused when strict", FontOf({{U'A', small}}), {{U'q', snowLeft}}, false, true, {}, "1 of the 78 characters cannot be kept (--strict): 'q' (" + snow + ")", {}},
      {"nothing showable", FontOf({}), {{U'q', snowLeft}, {U'r', {.code = 'r', .row = 1, .cause = kNoGlyph, .at = 1, .codePoint = 0x2603}}}, false, false, {}, "none of the 78 characters can be kept: 'q' 'r' (" + snow + ")", {}},
      {"only blank margins cut: no word of the cut", FontOf({{U'W', GlyphWith(20, 30, {{0, 0}, {13, 15}})}}), {}, false, false, {"the font's letters stand 15 columns apart, which a font file does not keep: render --spacing 15 draws the imported font so"}, "", {U'W'}},
      {"visible cells cut, and a glyph wholly outside",
       FontOf({{U'W', GlyphWith(15, 17, {{0, 0}, {14, 0}, {0, 16}})}, {U'.', GlyphWith(16, 2, {{15, 0}, {15, 1}})}, {U',', GlyphWith(2, 2, {})}, {U'A', small}}),
       {},
       false,
       false,
       {"cut to 14 x 16, losing visible cells: 'W' 15 x 17, 2 cells lost, '.' 16 x 2, all 2 cells lost: left out",
        "the font's glyphs have blank margins that differ, which a font file does not keep: render draws the imported font as the font "
        "draws itself except these characters, drawn narrower by the columns given (negative: wider; shifted right where their width is "
        "the same): ',' 2"},
       "",
       {U'A', U'W', U','}},
      {"no place among the 78",
       FontOf({{U'A', small}, {U' ', small}, {U'"', small}, {U'|', small}, {U'\u00C4', small}, {U'\u2603', small}, {U'(', GlyphWith(2, 2, {})}}),
       {{U'?', {.code = '?', .row = 1, .cause = kNoGlyph, .at = 1, .codePoint = 0x2602}}},
       false,
       false,
       {"5 characters have no place among the 78 of a font and are left out: \"?| and 2 others (U+00C4 to U+2603)",
        "the font's space has a glyph of its own, which a font file does not keep: render draws the imported font as the font "
        "draws itself except its space, whose glyph shows something (render draws blanks)"},
       "",
       {U'A'}},
      {"spacing and space", spaced, {}, false, false, {"the font's letters stand 2 columns apart and its space is 5 columns wide, which a font file does not keep: render "
                                                       "--spacing 2 --space 5 draws the imported font so"},
       "",
       {U'A'}},
      {"glyphs touching: spacing 0 named", touching, {}, false, false, {"the font's letters stand 0 columns apart and its space is 7 columns wide, which a font file does not keep: render "
                                                                        "--spacing 0 --space 7 draws the imported font so"},
       "",
       {U'A', U'b'}},
      {"one margin for all: in the spacing and the space", marginRight, {}, false, false, {"the font's space is 3 columns wide, which a font file does not keep: render --space 3 draws the imported font so"}, "", {U'A', U'b'}},
      {"one width for all", fixed, {}, false, false, {"the font's glyphs are all 4 columns wide and its letters stand 0 columns apart, which a font file does not keep: render --fixed=4 --spacing 0 draws the imported font so"}, "", {U'A', U'i', U'W'}},
      {"margins that differ: the characters named", varying, {}, false, false, {"the font's glyphs have blank margins that differ, which a font file does not keep: render --spacing 2 --space 2 draws the imported font as the font draws itself "
                                                                                "except these characters, drawn narrower by the columns given (negative: wider; shifted right where their width is the same): 'i' 1, 'j' 1, 'l' 1"},
       "",
       {U'A', U'b', U'i', U'j', U'l'}},
      {"a space of its own", ownSpace, {}, false, false, {"the font's space has a glyph of its own, which a font file does not keep: render --spacing 0 --space 3 draws the imported font as the font draws itself "
                                                          "except its space, whose glyph shows something (render draws blanks)"},
       "",
       {U'A'}},
      {"a layout that smushes", smushed, {}, false, false, {"the font's layout smushes its letters, which a font file does not keep; render draws the imported font at full width, as render -W draws the font"}, "", {U'A'}},
      {"a layout that fits", fitted, {}, false, false, {"the font's layout fits its letters together, which a font file does not keep; render draws the imported font at full width, as render -W draws the font"}, "", {U'A'}},
      {"a space narrower than the margins", narrowSpace, {}, false, false, {"the font's space is narrower than the blank margins beside it, which a font file does not keep: render --spacing 2 --space 0 draws the imported font as the font draws itself "
                                                                            "except its space, drawn 1 column wider"},
       "",
       {U'A', U'b'}},
      {"spacing and space as render draws them anyway", asRender, {}, false, false, {}, "", {U'A'}},
      {"right to left", FontOf({{U'A', small}}), {}, true, false, {"the font is printed right to left; render prints the imported font left to right"}, "", {U'A'}},
      {"nothing to keep", FontOf({{U'"', small}}), {}, false, false, {}, "it holds none of the 78 characters of a font (A-Z, a-z, 0-9 and .,;:!#$%&*-+=[]\\)", {}},
  };
}

TEST(FontImportTest, KeepsWhatFitsAndSaysWhatItLeft) {
  for (const ImportCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    GlyphFont font = c.font;
    font.leftOut = c.leftOut;
    font.rightToLeft = c.rightToLeft;
    const FontImport result = ImportFont(font, c.strict);
    // The vectors are compared element by element, so the order of the notes counts as well as
    // their text.
    EXPECT_EQ(result.notes, c.notes);
    EXPECT_EQ(result.refusal, c.refusal);
    // A refused import has no font worth comparing, so the checks on the glyphs are skipped.
    if (!c.refusal.empty()) continue;
    std::vector<char32_t> kept;
    for (const auto& [character, glyph] : result.kept.font.glyphs) kept.push_back(character);
    std::sort(kept.begin(), kept.end());
    std::vector<char32_t> expected = c.kept;
    // The table lists characters in the order easiest to read, such as 'A', 'W', ','. Sorting both
    // sides makes this a comparison of sets, in which a duplicate would still show.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
    for (const auto& [character, glyph] : result.kept.font.glyphs) {
      // Checked for every successful row, so a glyph that slips past the cut fails here even if
      // its notes are right.
      EXPECT_LE(glyph.height, kImageRows);
      EXPECT_LE(glyph.width, kImageColumns);
    }
  }
}

}  // namespace
}  // namespace tessalum::test
