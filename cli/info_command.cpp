// The 'info' command: describes a font file in a fixed layout of labelled lines and a table, one row
// per stored character, for people and for scripts alike. Rows and columns are counted from 1 as
// the edit grid's (rows 1-14, columns 1-16). A header the editor would reject is described, not
// refused; only a file that cannot be read or is shorter than a font fails.
#include "cli/info_command.h"

#include <algorithm>
#include <optional>
#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/font_reader.h"
#include "cli/font_search.h"
#include "cli/option_reader.h"
#include "cli/option_table.h"
#include "cli/tool_font_file.h"
#include "font/lcf_format.h"
#include "formats/character_names.h"
#include "formats/glyph_font.h"
#include "platform/text/shown_text.h"
#include "platform/text/utf8.h"

namespace tessalum {

namespace {

// Turns one font into a text description. RunInfoCommand reads the arguments, finds and reads the
// font, and hands it to Describe when it is a font file or to DescribeOther for the other formats.
// These put the text together from small helpers that each return a finished piece, and it reaches
// tool.out only after the reading has succeeded, so a failure prints no half description. The
// layout rests on fixed column widths shared by the headings and the rows below them; a change to
// one needs the same change in the other.
constexpr std::string_view kInfoIntro =
    "Describe the font file FONT.LCF: its size, whether its header is one the\n"
    "editor accepts, its version word, the rows its glyphs use (those render\n"
    "prints) and the width of a space; then each stored character with its width,\n"
    "its columns and its rows (counted from 1, as on the edit grid), and the\n"
    "characters it does not store.\n"
    "A FIGlet or TOIlet font (zipped or not) is described by its rows, letter\n"
    "spacing, space, direction and each of its characters with its width and\n"
    "height; a TheDraw-style font file by the list of its fonts (number, name,\n"
    "type, characters), and one of them as a FIGlet font is when the file holds\n"
    "only that one or --font picks it.\n"
    "FONT is a file, or else a name looked for as render looks for its FONT (in\n"
    "the -d folders first).\n"
    "\n";
constexpr std::string_view kInfoOutro =
    "\n"
    "Exit status: 0 on success (a header the editor would reject included), 1 when\n"
    "the file cannot be read or is shorter than a font file, 2 on a usage error.\n";

// digits is the least number of hex digits, filled with zeros, and a larger value is not cut:
// Hex(0x1A, 4) gives "0x001A". The buffer has room for the prefix, eight digits and the end mark,
// enough for a 32-bit value.
std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

// Makes bytes from a file printable whatever they are. A quote or backslash gets a backslash
// before it and is then added itself by the next test; a byte outside printable ASCII becomes an
// escape, so 0x0A is written as \x0A, the "0x" of Hex being dropped by substr(2).
std::string Quoted(std::span<const uint8_t> bytes) {
  std::string text = "\"";
  for (uint8_t byte : bytes) {
    if (byte == '"' || byte == '\\') text += '\\';
    if (byte >= 0x20 && byte < 0x7F) text += static_cast<char>(byte);
    else
      text += "\\x" + Hex(byte, 2).substr(2);
  }
  return text + '"';
}

// A Span counts from 0 and includes its last position, while the output counts from 1: first 0 and
// last 13 give "1-14". A span of one position still shows both ends, as in "3-3".
std::string Range(const Span& span) {
  if (span.Empty()) return "-";
  return std::to_string(span.first + 1) + "-" + std::to_string(span.last + 1);
}

// Pads on the right by bytes, so columns line up only for ASCII text. Text already at the width or
// over it comes back whole, without a space after it.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// The 12 columns fit the longest labels used here: "Not stored:" and "Characters:" take 11, which
// leaves one space before the value. A longer label would touch its value.
std::string Label(std::string_view label) { return Padded(std::string(label) + ':', 12); }

std::string SizeLine(std::size_t bytes) {
  std::string line = Label("Size") + std::to_string(bytes) + " bytes";
  // The sizes are unsigned, so the difference is taken only once bytes is known to be the larger.
  if (bytes > kLcfFileBytes)
    line += " (the " + std::to_string(bytes - kLcfFileBytes) + " past the font's " + std::to_string(kLcfFileBytes) +
            " are ignored)";
  return line + '\n';
}

std::string HeaderLine(const ToolFont& font, const LcfHeader& expected) {
  const std::span<const uint8_t> signature(reinterpret_cast<const uint8_t*>(font.header.signature.data()), 8);
  const uint16_t check = font.header.check;
  const std::span<const uint8_t> wanted(reinterpret_cast<const uint8_t*>(expected.signature.data()), 8);
  // Both spans are 8 bytes long, which the form of std::equal without a second end relies on.
  const bool signatureRight = std::equal(signature.begin(), signature.end(), wanted.begin());
  const bool checkRight = check == expected.check;
  std::string line = Label("Header");
  // The header has two marks, and one that matches is enough for the editor. The rejected case is
  // tested first, so the branches after it tell apart both right, only the signature right, and
  // the rest.
  if (font.headerRejected) {
    line += "rejected by the editor: the signature " + Quoted(signature) + " and the check word " + Hex(check, 4) +
            " both differ from a font file's (" + Quoted(wanted) + ", " + Hex(expected.check, 4) + ")";
  } else if (signatureRight && checkRight) {
    line += "accepted (signature " + Quoted(signature) + ", check word " + Hex(check, 4) + ")";
  } else if (signatureRight) {
    line += "accepted (signature " + Quoted(signature) + "; the check word " + Hex(check, 4) + " differs from " +
            Hex(expected.check, 4) + ", which the editor allows)";
  } else {
    // This branch does not look at checkRight: it calls only the signature different, which holds
    // as long as headerRejected is set whenever both marks differ.
    line += "accepted (check word " + Hex(check, 4) + "; the signature " + Quoted(signature) + " differs from " +
            Quoted(wanted) + ", which the editor allows)";
  }
  return line + '\n';
}

std::string RowsLine(const Span& rows) {
  if (rows.Empty()) return Label("Rows") + "none (no stored character has a visible cell)\n";
  return Label("Rows") + Range(rows) + " (" + std::to_string(rows.Length()) + " of 14, the rows render prints)\n";
}

// Takes each width from the cut glyph but the column and row ranges from the whole stored image,
// so the ranges give the place on the edit grid. Rows follow the order of the character set, and a
// character without a glyph in cut gets no row.
std::string CharacterTable(const FontStore& store, const GlyphFont& cut) {
  std::string table = "Character  Width  Columns  Rows\n";
  for (int index = 1; index <= kCharacterCount; ++index) {
    const Glyph* glyph = cut.Find(static_cast<char32_t>(kCharacterSet[static_cast<std::size_t>(index - 1)]));
    if (glyph == nullptr) continue;
    const std::span<const uint16_t> image = store.Image(index);
    std::string row = Padded(std::string(1, kCharacterSet[static_cast<std::size_t>(index - 1)]), 9);
    const std::string width = std::to_string(glyph->width);
    // Right-aligns the width so that it ends under the heading "Width": a width of 8 gets six
    // spaces before it. The subtraction is unsigned and needs a width of at most 7 digits.
    row += std::string(7 - width.size(), ' ') + width + "  ";
    // A stored glyph of width 0 has no range to show, so one word stands for both columns.
    if (glyph->width == 0) row += "blank";
    else
      row += Padded(Range(GlyphColumns(image)), 9) + Range(GlyphRows(image));
    table += row + '\n';
  }
  return table;
}

std::string NotStoredLine(const FontStore& store) {
  std::string line = Label("Not stored");
  int count = 0;
  for (int index = 1; index <= kCharacterCount; ++index) {
    if (store.Stored(index)) continue;
    // The separator goes before each character but the first, so the line has no trailing space;
    // the same count then tells whether "none" is needed.
    if (count++ > 0) line += ' ';
    line += kCharacterSet[static_cast<std::size_t>(index - 1)];
  }
  return (count == 0 ? line + "none" : line) + '\n';
}

// Needs font.store for the glyphs and font.header for the marks and version; expected is only
// compared against. The glyphs are cut once, and that result serves both the space width and the
// table.
std::string Describe(const std::string& path, const ToolFont& font, const LcfHeader& expected) {
  const GlyphFont cut = CutLcfFont(font.store);
  int stored = 0;
  for (int index = 1; index <= kCharacterCount; ++index) stored += font.store.Stored(index) ? 1 : 0;
  std::string text = Label("File") + ShownText(path) + '\n';
  text += SizeLine(font.fileBytes);
  text += HeaderLine(font, expected);
  text += Label("Version") + std::to_string(font.header.version) + " (" + Hex(font.header.version, 4) + ")\n";
  text += Label("Stored") + std::to_string(stored) + " of " + std::to_string(kCharacterCount) + " characters\n";
  text += RowsLine(FontRows(font.store));
  const int space = cut.Narrowest();
  text += Label("Space") + std::to_string(space) + (space == 1 ? " column" : " columns") +
          " (the narrowest glyph, render's default)\n";
  text += '\n';
  // A font that stores nothing gets no table at all rather than headings without rows; the line of
  // characters not stored still follows.
  if (stored > 0) text += CharacterTable(font.store, cut) + '\n';
  text += NotStoredLine(font.store);
  return text;
}

// A character as the table shows it: itself when printable, else its code.
std::string CharacterText(char32_t code) {
  // The first range takes in the control codes and the space, which would be invisible in the
  // table; the second takes DEL and the control codes up to 0x9F. Written as they are, control
  // codes could act on the terminal instead of showing.
  if (code <= 0x20 || (code >= 0x7F && code < 0xA0)) return CodePointName(code);
  std::string text;
  AppendUtf8(code, text);
  return text;
}

std::string Columns(int count) { return std::to_string(count) + (count == 1 ? " column" : " columns"); }

std::string FontList(const TdfDirectory& directory) {
  std::string text = "Font  Name          Type     Characters\n";
  for (const TdfFontEntry& entry : directory.fonts) {
    std::string row = Padded(std::to_string(entry.number), 6);
    // Names are code page 437 shown as UTF-8: pad by characters, not bytes.
    const std::u32string name = [&] {
      // The decoded copy serves only to count characters; the row itself gets the UTF-8 name.
      std::u32string decoded;
      DecodeUtf8(entry.name, decoded);
      return decoded;
    }();
    // A name of 14 characters or more still gets one space, so it never runs into the type, though
    // the rest of its row then shifts right.
    row += entry.name + std::string(name.size() < 14 ? 14 - name.size() : 1, ' ');
    row += Padded(entry.typeName, 9) + std::to_string(entry.characters);
    text += row + '\n';
  }
  // A directory can hold both fonts and a problem; the fonts that were read are listed first and
  // the problem is told after them.
  if (!directory.problem.empty()) text += "Cut short:  " + directory.problem + "\n";
  return text;
}

std::string DescribeCharacters(const ReadFont& font) {
  const GlyphFont& glyphs = font.glyphs;
  std::string text = Label("Rows") + std::to_string(glyphs.height) +
                     (font.format == FontFormat::kTheDraw ? " (the highest glyph's)\n" : " (every glyph's)\n");
  // The spacing and space are optional in the font. Without them the values shown are 1 column and
  // the width of the narrowest glyph, and the note on the space says which of the two sources it
  // came from.
  text += Label("Spacing") + Columns(glyphs.letterSpacing.value_or(1)) + " between letters (render's default)\n";
  text += Label("Space") + Columns(glyphs.spaceWidth.value_or(glyphs.Narrowest())) +
          (glyphs.spaceWidth ? " (the font's space, render's default)\n" : " (the narrowest glyph, render's default)\n");
  if (font.format != FontFormat::kTheDraw)
    text += Label("Direction") + (glyphs.rightToLeft ? "right to left\n" : "left to right\n");
  // Collects the codes in one pass that also counts those with a place in a font file, since the
  // totals are printed before the table.
  std::vector<char32_t> codes;
  int inSet = 0;
  for (const auto& entry : glyphs.glyphs) {
    codes.push_back(entry.first);
    inSet += CharacterIndexOf(entry.first).has_value() ? 1 : 0;
  }
  text += Label("Characters") + std::to_string(codes.size()) + " (" + std::to_string(inSet) + " of the " +
          std::to_string(kCharacterCount) + " a font file holds)\n";
  for (const auto& [code, left] : glyphs.leftOut) text += Label("Left out") + LeftOutReason(left) + "\n";
  text += "\nCharacter  Code      Width  Height\n";
  for (char32_t code : codes) {
    // The code was taken from this font's own glyphs above, which is why the result of Find is
    // used without a test for null.
    const Glyph& glyph = *glyphs.Find(code);
    const std::u32string shown(1, code);
    const std::string character = CharacterText(code);
    // Brings the next column to position 11. A character above 0x7F has several bytes but is
    // counted as one column, so it gets 10 spaces; other text gets 11 less its length, 10 for "A".
    // The limit of 10 on the length keeps at least one space and the unsigned subtraction from
    // wrapping.
    std::string row = character + std::string(character.size() > 1 && code > 0x7F && code > 0x20 ? 10 : 11 - std::min<std::size_t>(character.size(), 10), ' ');
    row += Padded(CodePointName(code), 8);
    const std::string width = std::to_string(glyph.width);
    const std::string height = std::to_string(glyph.height);
    // Numbers are right-aligned under their headings, 7 columns for the width and 8 for the
    // height, with at least one space if a number is too long.
    row += std::string(width.size() < 7 ? 7 - width.size() : 1, ' ') + width;
    row += std::string(height.size() < 8 ? 8 - height.size() : 1, ' ') + height;
    text += row + '\n';
  }
  text += '\n';
  std::string lacks = Label("Lacks");
  int count = 0;
  for (int index = 1; index <= kCharacterCount; ++index) {
    const char c = kCharacterSet[static_cast<std::size_t>(index - 1)];
    if (glyphs.Find(static_cast<unsigned char>(c)) != nullptr) continue;
    if (count++ > 0) lacks += ' ';
    lacks += c;
  }
  text += (count == 0 ? lacks + "none" : lacks) + " (of the characters a font file holds)\n";
  return text;
}

std::string DescribeOther(const std::string& path, const ReadFont& font) {
  std::string text = Label("File") + ShownText(path) + '\n';
  text += Label("Size") + std::to_string(font.fileBytes) + " bytes\n";
  // Formats other than TheDraw-style hold one font and use no directory, so they are finished
  // here.
  if (font.format != FontFormat::kTheDraw) {
    text += Label("Format") + FormatName(font) + '\n';
    return text + DescribeCharacters(font);
  }
  const std::size_t count = font.directory.fonts.size();
  text += Label("Format") + (font.zipped ? "zipped " : "") + "TheDraw-style font file of " +
          (count == 1 ? std::string("one font") : std::to_string(count) + " fonts") + "\n\n";
  text += FontList(font.directory);
  // Number 0 means that no font was picked, so the list is the whole answer. The hint about --font
  // appears only if there is more than one font to choose from.
  if (font.number == 0) {
    if (count > 1) text += "\n'--font N' describes font N.\n";
    return text;
  }
  // Font numbers start at 1 and list positions at 0, so font 3 is at position 2. This needs the
  // directory to list the fonts in number order without gaps.
  const TdfFontEntry& entry = font.directory.fonts[static_cast<std::size_t>(font.number - 1)];
  text += "\n" + Label("Font") + std::to_string(font.number) + " '" + entry.name + "', " + FormatName(font) + "\n";
  return text + DescribeCharacters(font);
}

struct InfoArguments {
  // Empty when --font was not given, which is different from asking for font 1.
  std::optional<int> fontNumber;
  std::vector<std::string> fontDirs;
};

// The command's options, in the order its help lists them.
std::vector<Option<InfoArguments>> InfoOptionsList() {
  using A = InfoArguments;
  Option<A> fontDir = FontDirOption(&A::fontDirs, "look for FONT in DIR first");
  // Replaces the synopsis text before the option is copied into the list below; a change made
  // after that would not reach the table.
  fontDir.synopsis = "--font-dir DIR";
  return {
      NamedInSynopsis(FontOption(&A::fontNumber, "describe the Nth font of a TheDraw-style font file")),
      fontDir,
      HelpOption<A>("show this help and exit"),
  };
}

const OptionTable<InfoArguments>& InfoOptions() {
  // Built at the first call and kept, so the reference stays valid. The parser and the help text
  // both use this table, so an option added to the list shows up in both.
  static const OptionTable<InfoArguments> table{15, InfoOptionsList(), {"info", "FONT"}};
  return table;
}

}  // namespace

std::string_view InfoUsage() {
  // The string is static because the caller gets only a view into it.
  static const std::string usage = UsageText(kInfoIntro, InfoOptions(), kInfoOutro);
  return usage;
}

int RunInfoCommand(ToolContext& tool, OptionReader& arguments) {
  InfoArguments parsed;
  const std::vector<std::string> operands = ReadOptions(arguments, InfoOptions(), parsed);
  // Refuse keeps an earlier problem and does nothing once help was asked for, so these checks
  // cannot hide either. They also make sure that operands.front() exists by the time it is used
  // below.
  if (operands.empty()) arguments.Refuse("missing font file");
  else if (operands.size() > 1)
    arguments.Refuse("one font file only, not '" + operands[1] + "' too");
  else if (operands.front().empty())
    arguments.Refuse(EmptyFileName("font"));
  if (!arguments.Complete()) return kExitUsage;
  const FontToRead located = LocateFontToRead(operands.front(), parsed.fontDirs, tool);
  // No path was found at this point, so the message names the operand as typed; later failures
  // name the path that was found.
  if (!located.problem.empty()) return tool.Fail(operands.front(), located.problem);
  const std::string& path = located.path;
  ReadFont font;
  // With keepRejectedHeader a header the editor would reject comes back to be described by
  // HeaderLine, and listOnly goes with the case in DescribeOther where only the list of fonts is
  // shown.
  const FontChoice choice{.number = parsed.fontNumber, .listOnly = true, .keepRejectedHeader = true};
  if (std::string problem = ReadAnyFont(tool, path, choice, font); !problem.empty()) return tool.Fail(path, problem);
  if (font.format == FontFormat::kLcf) tool.out << Describe(path, font.lcf, ProgramLcfHeader());
  else
    tool.out << DescribeOther(path, font);
  return kExitSuccess;
}

}  // namespace tessalum
