// Listing the fonts of the font folders, one line each (a TheDraw-style file's fonts each on its
// own), and with --sample drawing each in itself.
#include "cli/fonts_command.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "cli/font_reader.h"
#include "cli/font_search.h"
#include "cli/render_command.h"
#include "platform/host/host_files.h"
#include "platform/host/path_names.h"

namespace tessalum {

namespace {

// Lists the fonts whose names match a pattern, folder by folder, and can draw a sample under each.
// RunFontsCommand first gathers every entry through ListFile and only then prints, because the
// column widths depend on the whole list. Samples are drawn by calling the render command in the
// same process, on the same output stream, so listing text and drawings have to be written in
// turn.
constexpr std::string_view kFontsUsage =
    "Usage: tessalum fonts [OPTION]... [PATTERN]\n"
    "List every font render finds by name, in the order it looks: the -d folders,\n"
    "those of TESSALUM_FONTS, FIGLET_FONTDIR, the installed fonts folder and\n"
    "/usr/share/figlet. Each line gives the name to pass to render, the format, the\n"
    "height in rows and the folder; each font of a TheDraw-style file has a line of\n"
    "its own, with the --font number that takes it. A name found again in a later\n"
    "folder is marked '(hidden)': render takes the first.\n"
    "PATTERN keeps the names that match it, case ignored: '*' stands for any\n"
    "characters and '?' for one; a pattern without them keeps the names holding it.\n"
    "\n"
    "  -d, --font-dir DIR  look in DIR first (may be given more than once)\n"
    "  --sample[=TEXT]     draw TEXT (default: the font's name) in each font below\n"
    "                      its line, as render draws it\n"
    "  -h, --help          show this help and exit\n"
    "\n"
    "Exit status: 0 on success (also when no font matches), 2 on a usage error.\n";

// Lower case is enough here, because FontName lowers the end of the file name before comparing.
constexpr std::string_view kFontExtensions[] = {".lcf", ".flf", ".tlf", ".tdf"};

struct FontsRequest {
  std::vector<std::string> fontDirs;
  std::string pattern;
  bool sample = false;
  std::string sampleText;  // empty: the font's name
};

void ReadRequest(OptionReader& reader, FontsRequest& request) {
  std::string value;
  // Kept apart from pattern, because an empty PATTERN is still one that was given.
  bool havePattern = false;
  while (reader.Next()) {
    if (reader.ShortValue('d', value) || reader.Value("--font-dir", value)) {
      // Stops before a value that could not be read is added as a folder.
      if (reader.Failed()) break;
      request.fontDirs.push_back(value);
    } else if (reader.Flag("--sample")) {
      // Leaves sampleText alone: it stays empty, and the font's name is drawn, unless an earlier
      // --sample=TEXT filled it.
      request.sample = true;
    } else if (reader.Value("--sample", value)) {
      request.sample = true;
      request.sampleText = value;
    } else if (reader.Operand(value)) {
      if (havePattern) reader.Refuse("only one PATTERN may be given, not also '" + value + "'");
      request.pattern = value;
      havePattern = true;
    } else {
      reader.Unknown();
    }
  }
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // tolower is undefined for negative values other than EOF, hence the cast for bytes above 0x7F.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Matches the whole name by recursion, one pattern character at a time. For "b*g" and "big", the
// star first takes nothing and "g" fails against "ig"; then it takes "i" and "g" matches "g".
bool GlobMatches(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern.front() == '*') {
    // The bound includes the full length, so a star can take all that is left, or nothing when the
    // name is used up: "big*" matches "big".
    for (std::size_t skip = 0; skip <= name.size(); ++skip)
      if (GlobMatches(pattern.substr(1), name.substr(skip))) return true;
    return false;
  }
  // The test for an empty name has to precede front(), which is undefined on an empty view.
  if (name.empty() || (pattern.front() != '?' && pattern.front() != name.front())) return false;
  return GlobMatches(pattern.substr(1), name.substr(1));
}

// The font file's name without a font extension; nothing for a file of another kind.
std::optional<std::string> FontName(std::string_view file) {
  // The size must exceed the extension's, so a file called just ".flf" gives no name. "Big.FLF"
  // gives "Big", its case kept.
  for (std::string_view extension : kFontExtensions)
    if (file.size() > extension.size() && Lower(file.substr(file.size() - extension.size())) == extension)
      return std::string(file.substr(0, file.size() - extension.size()));
  return std::nullopt;
}

struct Listed {
  std::string name;
  std::string format;
  // 0 for a file that could not be read; such an entry gets no sample.
  int height = 0;
  std::string folder;
  // The sample is drawn from this path rather than by name, so a hidden font shows itself and not
  // the one that hides it.
  std::string path;
  std::optional<int> number;  // the --font number of a TheDraw-style file's font
  bool hidden = false;
};

// The fonts of one file: one, or each font of a TheDraw-style file; a file that cannot be read
// is listed with the reason in place of its format.
void ListFile(const ToolContext& tool, const std::string& folder, const std::string& name, const std::string& path, std::vector<Listed>& out) {
  ReadFont font;
  if (std::string problem = ReadAnyFont(tool, path, {std::nullopt, true}, font); !problem.empty()) {
    out.push_back({name, "unreadable: " + problem, 0, folder, path, std::nullopt});
    return;
  }
  if (font.format != FontFormat::kTheDraw || font.number != 0) {
    out.push_back({name, FormatName(font), font.glyphs.height, folder, path, std::nullopt});
    return;
  }
  // Font numbers start at 1 and the directory's index at 0. The file is read again for each
  // number, and a font that fails gets its own unreadable line without stopping the others.
  for (int number = 1; number <= static_cast<int>(font.directory.fonts.size()); ++number) {
    ReadFont one;
    const std::string problem = ReadAnyFont(tool, path, {number, false}, one);
    const std::string title = font.directory.fonts[static_cast<std::size_t>(number - 1)].name;
    out.push_back({name, problem.empty() ? FormatName(one) + " '" + title + "'" : "unreadable: " + problem, one.glyphs.height, folder, path, number});
  }
}

// Never shortens: text already at the width or longer comes back whole.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

}  // namespace

std::string_view FontsUsage() { return kFontsUsage; }

bool FontNameMatches(std::string_view pattern, std::string_view name) {
  const std::string p = Lower(pattern), n = Lower(name);
  // Without wildcards the pattern may sit anywhere: "ban" keeps "Urban", while "ban*" does not. An
  // empty pattern is found in every name, so leaving PATTERN out lists all fonts.
  if (p.find_first_of("*?") == std::string::npos) return n.find(p) != std::string::npos;
  return GlobMatches(p, n);
}

int RunFontsCommand(ToolContext& tool, OptionReader& arguments) {
  FontsRequest request;
  ReadRequest(arguments, request);
  // A usage error ends the command before any folder is read or anything is listed.
  if (!arguments.Complete()) return kExitUsage;
  std::vector<Listed> fonts;
  std::vector<std::string> seen;
  for (const std::string& folder : FontFolders(request.fontDirs, tool)) {
    for (const std::string& file : ListHostFolder(folder)) {
      const std::optional<std::string> name = FontName(file);
      if (!name || !FontNameMatches(request.pattern, *name)) continue;
      const std::string path = folder + (folder.ends_with('/') ? "" : "/") + file;
      if (!InspectHostOutput(path).exists) continue;
      const std::size_t before = fonts.size();
      ListFile(tool, folder, *name, path, fonts);
      // Looked up before this file's own name is added, and applied to all its entries alike, so
      // the fonts of one TheDraw-style file do not hide each other.
      const bool hidden = std::find(seen.begin(), seen.end(), *name) != seen.end();
      for (std::size_t k = before; k < fonts.size(); ++k) fonts[k].hidden = hidden;
      seen.push_back(*name);
    }
  }
  // The starting widths are the lengths of the headings NAME and FORMAT.
  std::size_t nameWidth = 4, formatWidth = 6;
  for (const Listed& font : fonts) {
    // " --font " takes 8 columns, and 2 are left for the number: "block --font 12" needs 5 + 10 =
    // 15.
    nameWidth = std::max(nameWidth, font.name.size() + (font.number ? 10 : 0));
    formatWidth = std::max(formatWidth, font.format.size());
  }
  std::ostringstream out;
  out << Padded("NAME", nameWidth) << "  " << Padded("FORMAT", formatWidth) << "  HEIGHT  FOLDER\n";
  for (const Listed& font : fonts) {
    const std::string name = font.name + (font.number ? " --font " + std::to_string(*font.number) : "");
    out << Padded(name, nameWidth) << "  " << Padded(font.format, formatWidth) << "  " << Padded(std::to_string(font.height), 6)
        << "  " << font.folder << (font.hidden ? " (hidden)" : "") << '\n';
    // Skipping here leaves the line in the buffer, to go out before the next sample or at the end.
    if (!request.sample || font.height == 0) continue;
    // The render command writes straight to tool.out, so the lines gathered so far must go out
    // first. Emptying the buffer afterwards keeps them from being printed twice.
    tool.out << out.str();
    out.str({});
    std::vector<std::string> args = {"--skip-missing", "--color=never"};
    if (font.number) args.insert(args.end(), {"--font", std::to_string(*font.number)});
    // The "--" ends the options, so a sample text or font name that begins with '-' is still taken
    // as text.
    args.insert(args.end(), {"-f", font.path, "--", request.sampleText.empty() ? font.name : request.sampleText});
    OptionReader sample(args);
    // What render writes to this stream is dropped, so its messages do not break up the listing.
    std::ostringstream quiet;
    ToolContext drawing(tool.out, quiet, false);
    drawing.fontPath = tool.fontPath;
    drawing.figletFontDir = tool.figletFontDir;
    // The result is not looked at: a sample that fails neither stops the list nor changes the exit
    // status.
    RunRenderCommand(drawing, sample);
    tool.out << '\n';
  }
  // Writes what no sample has flushed, which is just the heading line when no font matched.
  tool.out << out.str();
  return kExitSuccess;
}

}  // namespace tessalum
