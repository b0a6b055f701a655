// Writing the pictures render and sheet make.
#include "cli/picture_outputs.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "cli/tool_font_file.h"
#include "pictures/ansi_art.h"
#include "pictures/png_picture.h"
#include "platform/host/host_files.h"

namespace tessalum {

namespace {

// Collects a command's picture options and draws one picture into the outputs they ask for. FormOf
// and TakePictureOption fill a PictureOutputs, in which an empty path means no such output.
// PictureOutputsProblem and OutputOverInput have to be called before WritePictures, which does not
// repeat their checks. WritePictures filters the picture, checks its final size, draws every
// output in memory, writes the files and only then standard output.
constexpr std::string_view kStandardOutput = "-";

// The day the SAUCE record is dated: SOURCE_DATE_EPOCH's when it is set (for reproducible files),
// otherwise today's.
std::string PictureDate() {
  // An empty variable counts as unset: strtoll would read it as 0 with nothing left over, and the
  // test below would accept that as the first day of 1970.
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch != '\0') {
    char* end = nullptr;
    const long long seconds = std::strtoll(epoch, &end, 10);
    // The whole value must be a number that is not negative; "12x" or "-5" falls through to the
    // current time.
    if (*end == '\0' && seconds >= 0) return SauceDate(seconds);
  }
  return SauceDate(static_cast<int64_t>(std::time(nullptr)));
}

// One finished output held in memory; path is still the option's value, so it may be "-".
struct Drawn {
  std::string path;
  std::vector<uint8_t> bytes;
};

}  // namespace

PictureOptionForm FormOf(PictureOptionKind kind) {
  switch (kind) {
    case PictureOptionKind::kPng: return {"--png", "--png FILE", OptionTakes::kText};
    case PictureOptionKind::kAns: return {"--ans", "--ans FILE", OptionTakes::kText};
    case PictureOptionKind::kTitle: return {"--title", "--title TEXT", OptionTakes::kText};
    case PictureOptionKind::kCellWidth: return {"--cell-width", "--cell-width N", OptionTakes::kNumber, 8, 9};
    case PictureOptionKind::kFilter: return {"--filter", "-F, --filter LIST", OptionTakes::kText, 0, 0, 'F'};
    case PictureOptionKind::kForce: break;
  }
  // kForce leaves the switch to end here, and so would a new kind that has no case above, taking
  // --force's name and form.
  return {"--force", "--force", OptionTakes::kNothing};
}

void TakePictureOption(PictureOptionKind kind, const TakenValue& value, OptionReader& reader, PictureOutputs& outputs) {
  switch (kind) {
    case PictureOptionKind::kPng:
    case PictureOptionKind::kAns:
      // The refusal is needed because an empty path is also how "no picture" is stored: unrefused,
      // an empty --png would look like none given.
      if (value.text.empty()) reader.Refuse("option '" + std::string(FormOf(kind).name) + "' needs a file name");
      (kind == PictureOptionKind::kPng ? outputs.png : outputs.ans) = value.text;
      return;
    case PictureOptionKind::kTitle: outputs.title = value.text; return;
    case PictureOptionKind::kCellWidth: outputs.cellWidth = value.number; return;
    case PictureOptionKind::kForce: outputs.force = true; return;
    case PictureOptionKind::kFilter:
      if (std::string problem = ReadPictureFilters(value.text, outputs.filters); !problem.empty()) reader.Refuse(problem);
      return;
  }
}

std::string PictureOutputsProblem(const PictureOutputs& outputs) {
  if (outputs.ans == kStandardOutput && outputs.png == kStandardOutput)
    return "only one picture can go to standard output ('-')";
  // Only two real files can collide. Returning here also keeps "-" from being compared as a file
  // name.
  if (outputs.ans.empty() || outputs.png.empty() || outputs.ans == kStandardOutput || outputs.png == kStandardOutput)
    return {};
  // Equal names need no look at the files; SameHostFile is left for names spelled differently.
  if (outputs.ans == outputs.png || SameHostFile(outputs.ans, outputs.png))
    return "--ans '" + outputs.ans + "' and --png '" + outputs.png + "' name the same file";
  return {};
}

std::optional<RefusedOutput> OutputOverInput(const PictureOutputs& outputs, const std::string& input) {
  // The ANSI art path comes first, so it is the one reported when both outputs are the input. The
  // problem found for an empty path is dropped, as that output was not asked for.
  for (const std::string& path : {outputs.ans, outputs.png})
    if (std::string problem = SameFileProblem(input, path); !path.empty() && !problem.empty())
      return RefusedOutput{path, problem};
  return std::nullopt;
}

PictureBounds PictureOutputBounds(const PictureOutputs& outputs) {
  PictureBounds bounds;
  if (!outputs.ans.empty()) {
    bounds.columns = kMostAnsiArtColumns;
    bounds.rows = kMostAnsiArtRows;
    bounds.cells = kMostAnsiArtCells;
  }
  // Narrows what the ANSI art limits left, so with both outputs the smaller limit holds: 4096
  // columns, not 65535. A PNG sets no row limit of its own; its cell limit bounds the rows.
  if (!outputs.png.empty()) {
    bounds.columns = std::min<int64_t>(bounds.columns, kMostPngColumns);
    bounds.cells = std::min<int64_t>(bounds.cells, kMostPngCells);
  }
  return bounds;
}

std::optional<RefusedOutput> OutputTooSmall(const PictureOutputs& outputs, int64_t columns, int64_t rows) {
  if (!outputs.ans.empty() && (columns > kMostAnsiArtColumns || rows > kMostAnsiArtRows))
    return RefusedOutput{outputs.ans, "the picture is larger than an ANSI art file can hold: more than " +
                                          std::to_string(kMostAnsiArtColumns) + " columns or " +
                                          std::to_string(kMostAnsiArtRows) + " rows (its SAUCE record's sizes)"};
  // Dividing instead of multiplying cannot overflow, and the max keeps a width of 0 from dividing
  // by zero. At 65535 columns, 16777216 / 65535 gives 256, so 256 rows pass and 257 are refused.
  if (!outputs.ans.empty() && rows > kMostAnsiArtCells / std::max<int64_t>(columns, 1))
    return RefusedOutput{outputs.ans, "the picture is larger than an ANSI art file is made: more than " +
                                          std::to_string(kMostAnsiArtCells) + " cells"};
  if (!outputs.png.empty() && (columns > kMostPngColumns || rows > kMostPngCells / std::max<int64_t>(columns, 1)))
    return RefusedOutput{outputs.png, "the picture is larger than a PNG picture may be: more than " +
                                          std::to_string(kMostPngColumns) + " columns or " +
                                          std::to_string(kMostPngCells) + " cells"};
  return std::nullopt;
}

std::optional<Glyph> FilteredForOutput(const ToolContext& tool, Glyph picture, const std::vector<PictureFilter>& filters) {
  if (filters.empty()) return picture;
  FilteredPicture filtered = ApplyPictureFilters(std::move(picture), filters, kMostFilteredCells);
  if (filtered.tooLarge) {
    tool.Fail("filter", "the picture is larger than the filters make: more than " + std::to_string(kMostFilteredCells) + " cells");
    return std::nullopt;
  }
  if (!filtered.withoutImage.empty()) tool.Warn("filter", WithoutImageText(filtered.withoutImage));
  // A member is not moved implicitly on return, so without std::move the cells would be copied.
  return std::move(filtered.picture);
}

int WritePictures(ToolContext& tool, const Glyph& unfiltered, const PictureOutputs& outputs, const std::string& title) {
  // Filters run here, so a caller that has already applied them must clear them first, as
  // FinishRender does, or the picture is turned twice.
  const std::optional<Glyph> filtered = FilteredForOutput(tool, unfiltered, outputs.filters);
  if (!filtered) return kExitFailure;
  const Glyph& picture = *filtered;
  // Measured after filtering, since a border or a quarter turn changes the width and height.
  if (const std::optional<RefusedOutput> tooLarge = OutputTooSmall(outputs, picture.width, picture.height))
    return tool.Fail(tooLarge->path, tooLarge->problem);
  if (outputs.png == kStandardOutput && tool.outIsTerminal)
    return tool.Fail("-", "a PNG picture is not written into a terminal; name a file or redirect standard output");
  for (const std::string& path : {outputs.ans, outputs.png})
    if (!path.empty() && path != kStandardOutput)
      if (std::string problem = OutputProblem(path, outputs.force); !problem.empty()) return tool.Fail(path, problem);

  // Both outputs are drawn before either is written, so a PNG that fails leaves no ANSI art file
  // behind.
  std::vector<Drawn> drawn;
  if (!outputs.ans.empty()) {
    // Written into a terminal, it blanks every code the terminal acts on.
    const bool terminal = outputs.ans == kStandardOutput && tool.outIsTerminal;
    // An empty --title is still a title given: value_or falls back to the command's title only
    // when the option is absent.
    const AnsiArt art = AnsiArtOf(picture, {outputs.title.value_or(title), PictureDate(), outputs.cellWidth},
                                  terminal ? AnsiArtReader::kTerminal : AnsiArtReader::kViewer);
    if (art.unwritableCells > 0)
      tool.Warn(outputs.ans, std::to_string(art.unwritableCells) + " cells show codes that " +
                                 (terminal ? "a terminal reads as controls (1-31, 127)" : "ANSI text reads as controls (9, 10, 13, 26, 27)") +
                                 " and are written as blanks");
    drawn.push_back({outputs.ans, std::vector<uint8_t>(art.bytes.begin(), art.bytes.end())});
  }
  if (!outputs.png.empty()) {
    PngPicture png = PngOfPicture(picture, outputs.cellWidth);
    if (!png.problem.empty()) return tool.Fail(outputs.png, png.problem);
    drawn.push_back({outputs.png, std::move(png.bytes)});
  }

  // Kept apart from drawn because failed is an index into files: with --ans - and --png a.png,
  // files[0] is the PNG while drawn[0] is the ANSI art.
  std::vector<HostFileBytes> files;
  for (const Drawn& output : drawn)
    if (output.path != kStandardOutput) files.push_back({output.path, output.bytes});
  std::size_t failed = 0;
  if (!files.empty()) {
    const HostProblem problem =
        WriteHostFilesWhole(files, outputs.force ? ExistingFile::kReplace : ExistingFile::kRefuse, failed);
    if (!problem.empty()) return tool.Fail(files[failed].path, problem);
  }
  // Comes last so that a failed file write returns before standard output receives a byte.
  for (const Drawn& output : drawn)
    if (output.path == kStandardOutput)
      tool.out.write(reinterpret_cast<const char*>(output.bytes.data()), static_cast<std::streamsize>(output.bytes.size()));
  return kExitSuccess;
}

}  // namespace tessalum
