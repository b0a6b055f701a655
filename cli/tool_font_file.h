// Font files as the command-line tools read and write them: the whole file through the host's file
// system, checked as the editor checks it. A file shorter than a font, or whose header the editor
// would reject, is refused with the reason; bytes past the font's end are ignored, as the editor
// ignores them. A font is written whole or not at all. The name "-" stands for standard input as an
// input and for standard output as an output.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/tool_context.h"
#include "font/font_store.h"
#include "formats/any_font.h"

namespace tessalum {

inline constexpr std::string_view kStandardStream = "-";

// The bytes of the input at path (standard input for "-"), at most kToolInputLimit. Empty on
// success; otherwise the problem.
std::string ReadToolInput(const ToolContext& tool, const std::string& path, std::vector<uint8_t>& bytes);

// Why output may not be written when input is being read: the two are one file (under any names).
// Empty when they are different files or either is a standard stream.
std::string SameFileProblem(const std::string& input, const std::string& output);

// Why nothing may be written to the output path (a FIFO, a device, a folder, a dangling link, or
// an existing file without replace); empty when it may. The write checks again.
std::string OutputProblem(const std::string& path, bool replace);

// Writes the store as a font file with the program's header (to standard output for "-"); empty on
// success.
std::string WriteToolFont(const ToolContext& tool, const std::string& path, const FontStore& store, bool replace);

}  // namespace tessalum
