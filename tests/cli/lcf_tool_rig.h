// A rig for the command-line tools: runs a command line through RunCommandLine with string streams,
// and writes font files built from a FontStore (or raw bytes) into a temporary folder. SmallFont is
// a font of a few glyphs whose shapes the render and info tests spell out:
//   A  rows 3-5, columns 2-4, grey on black      b  rows 2-5, columns 2-3 (the font's top row)
//   -  row 4, "==" yellow on blue                =  row 4, two double lines (code 0xCD)
//   c  row 4, "# #" bright red on black          .  stored, every cell blank
// Nothing else is stored; rows and columns here are counted from 1, as info prints them.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/command_line.h"
#include "font/lcf_format.h"
#include "tests/dos/dos_fixture.h"

namespace tessalum::test::lcftools {

struct CommandRun {
  CommandLineOutcome outcome;
  std::string out;
  std::string err;
};

inline CommandRun RunTool(const std::vector<std::string>& args, bool outIsTerminal = false) {
  std::ostringstream out;
  std::ostringstream err;
  ToolContext tool(out, err, outIsTerminal);
  CommandRun run;
  run.outcome = RunCommandLine(tool, args);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Draws rows of raw code page 437 bytes into character ch's image from 0-based (top, left); a space
// leaves the cell blank. Marks the character stored.
inline void Draw(FontStore& store, char ch, int top, int left, const std::vector<std::string>& rows, uint8_t attribute) {
  const int index = static_cast<int>(kCharacterSet.find(ch)) + 1;
  store.Flag(index) = -1;
  std::span<uint16_t> image = store.Image(index);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      if (rows[r][c] != ' ')
        image[static_cast<std::size_t>(top + static_cast<int>(r)) * 16 + static_cast<std::size_t>(left) + c] =
            static_cast<uint16_t>((attribute << 8) | static_cast<uint8_t>(rows[r][c]));
}

inline FontStore SmallFont() {
  FontStore store;
  for (uint16_t& cell : store.images) cell = 0x0020;
  Draw(store, 'A', 2, 1, {" # ", "###", "# #"}, 0x07);
  Draw(store, 'b', 1, 1, {"# ", "# ", "##", "##"}, 0x07);
  Draw(store, '-', 3, 1, {"=="}, 0x1E);
  Draw(store, '=', 3, 1, {"\xCD\xCD"}, 0x07);
  Draw(store, 'c', 3, 1, {"# #"}, 0x0C);
  Draw(store, '.', 0, 0, {}, 0x07);
  return store;
}

class LcfToolTest : public ::testing::Test {
 protected:
  // Writes the store as a font file of the folder; gives its path.
  std::string WriteFont(const std::string& name, const FontStore& store) {
    FillLcfConstants(tables);
    const LcfBytes bytes = EncodeFontFile(tables.lcfHeader, store);
    folder.Write(name, std::string(bytes.begin(), bytes.end()));
    return folder.Host(name);
  }
  std::string WriteBytes(const std::string& name, const std::string& bytes) {
    folder.Write(name, bytes);
    return folder.Host(name);
  }
  std::string FontBytes(const FontStore& store) {
    FillLcfConstants(tables);
    const LcfBytes bytes = EncodeFontFile(tables.lcfHeader, store);
    return std::string(bytes.begin(), bytes.end());
  }

  SharedTables tables;
  TempFolder folder;
};

// Lines joined, each ended by a newline.
inline std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

}  // namespace tessalum::test::lcftools
