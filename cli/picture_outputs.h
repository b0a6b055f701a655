// The pictures a command can make of what it draws, as render and sheet take them: an ANSI art file
// (--ans) and a PNG image (--png), either or both, "-" meaning standard output for one of them (a PNG
// never into a terminal). Every output is checked before anything is written (none may be the font
// read, nor the other output under another name), and all are written
// as a set or none is; an existing file is replaced only with --force, and only a regular file.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/option_reader.h"
#include "cli/option_table.h"
#include "cli/tool_context.h"
#include "formats/glyph_cut.h"
#include "pictures/picture_filters.h"

namespace tessalum {

struct PictureOutputs {
  std::string ans;  // empty for none; "-" for standard output
  std::string png;
  std::optional<std::string> title;  // the SAUCE title, as UTF-8
  int cellWidth = 8;
  bool force = false;
  std::vector<PictureFilter> filters;  // -F, --filter: applied to the picture before it is drawn

  bool Any() const { return !ans.empty() || !png.empty(); }
};

// The most cells an ANSI art file is made of, so that the picture and its bytes stay within a bounded
// memory (the file's own sizes would allow 65535 x 65535).
inline constexpr int64_t kMostAnsiArtCells = int64_t{1} << 24;

// The most a picture may be, in columns, rows and cells, for every output asked for to hold it.
struct PictureBounds {
  int64_t columns = std::numeric_limits<int64_t>::max();
  int64_t rows = std::numeric_limits<int64_t>::max();
  int64_t cells = std::numeric_limits<int64_t>::max();
};
PictureBounds PictureOutputBounds(const PictureOutputs& outputs);

// An output asked for that may not be written, and why.
struct RefusedOutput {
  std::string path;
  std::string problem;
};
// The output that cannot hold a picture of columns x rows cells.
std::optional<RefusedOutput> OutputTooSmall(const PictureOutputs& outputs, int64_t columns, int64_t rows);
// The output that is the input file being read, under any name (never replaced, --force or not).
std::optional<RefusedOutput> OutputOverInput(const PictureOutputs& outputs, const std::string& input);

// The picture options of render and sheet.
enum class PictureOptionKind {
  kPng,
  kAns,
  kTitle,
  kCellWidth,
  kForce,
  kFilter,  // -F, --filter LIST
};

// What a picture option is called, how the help shows it, and what it takes.
struct PictureOptionForm {
  std::string_view name;
  std::string_view shown;
  OptionTakes takes = OptionTakes::kNothing;
  int low = 0;
  int high = 0;
  char letter = 0;  // its one-letter form, if it has one
};
PictureOptionForm FormOf(PictureOptionKind kind);

// Takes a picture option's value into outputs; a file name must not be empty.
void TakePictureOption(PictureOptionKind kind, const TakenValue& value, OptionReader& reader, PictureOutputs& outputs);

// The table entry of a picture option of a command whose arguments hold their outputs at outputs.
template <typename Arguments>
Option<Arguments> PictureOption(PictureOptionKind kind, PictureOutputs Arguments::*outputs, std::string_view help) {
  const PictureOptionForm form = FormOf(kind);
  return {form.name, form.shown, help, form.takes, form.low, form.high, [kind, outputs](Arguments& arguments, const TakenValue& value, OptionReader& reader) {
            TakePictureOption(kind, value, reader, arguments.*outputs);
          },
          {},
          form.letter};
}

// What is wrong with the outputs as a whole (both to standard output, one file under two names,
// the names of a file that is not there yet too); empty if nothing.
std::string PictureOutputsProblem(const PictureOutputs& outputs);

// The most cells of a picture the filters (-F) turn out: a border that would pass it is refused.
inline constexpr int64_t kMostFilteredCells = kMostAnsiArtCells;

// Picture after the filters, a warning naming the glyphs they could not turn; nothing, the failure
// reported, once a filter would make it larger than kMostFilteredCells.
std::optional<Glyph> FilteredForOutput(const ToolContext& tool, Glyph picture, const std::vector<PictureFilter>& filters);

// Draws the picture into every output asked for; reports a failure and returns kExitFailure, or
// kExitSuccess. title is the SAUCE title when none was given.
int WritePictures(ToolContext& tool, const Glyph& picture, const PictureOutputs& outputs, const std::string& title);

}  // namespace tessalum
