// Block-wise completion of the line index.
#include "help/bulk_index.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "dos/dos_error.h"
#include "dos/file_reading.h"
#include "help/line_index.h"

namespace tessalum {

namespace {

constexpr char kCarriageReturn = 13;
constexpr char kLineFeed = 10;
constexpr char kTab = 9;
constexpr char kEndOfFileMark = 26;

bool IsLineByte(char c) { return c == kCarriageReturn || c == kLineFeed || c == kTab || c == kEndOfFileMark; }

// A stretch of the file held in memory: bytes from offset `start` on; atEnd when the read that
// filled it stopped at the end of the file. Only the first `length` bytes and their marks are ever
// read, so the room is left unset.
struct Block {
  std::unique_ptr<char[]> bytes = std::make_unique_for_overwrite<char[]>(kIndexBlockBytes);
  // Its control characters, bit i % 64 of word i / 64 for byte i.
  std::unique_ptr<uint64_t[]> marks = std::make_unique_for_overwrite<uint64_t[]>(kIndexBlockBytes / 64 + 1);
  int64_t start = -1;
  std::size_t length = 0;
  bool atEnd = false;
  bool failed = false;  // a read failed: the rest is left to IndexNextLine

  bool Holds(int64_t offset) const { return start >= 0 && offset >= start && offset < start + static_cast<int64_t>(length); }
  int64_t End() const { return start + static_cast<int64_t>(length); }
};

void Fill(AppContext& app, HelpView& view, Block& block, int32_t offset) {
  view.position = -1;
  SeekFile(app.dos, view.handle, offset);
  if (ErrorOccurred(app.dos)) {
    block.failed = true;
    return;
  }
  const uint16_t got = ReadBlock(app.dos, view.handle, block.bytes.get(), static_cast<uint16_t>(kIndexBlockBytes));
  const uint16_t error = GetErrorNumber(app.dos);
  if (error != 0 && error != dos_error::kEndOfFile) {
    block.failed = true;
    return;
  }
  block.start = offset;
  block.length = got;
  block.atEnd = got < kIndexBlockBytes;
  MarkControlBytes(block.bytes.get(), block.length, block.marks.get());
}

// Why IndexPlainLines stopped: at a line that is not plain, or at one that goes on past the block.
enum class Stop {
  kNotPlain,
  kNextBlock,
};

// Records the plain lines from line lastLine on, as long as they lie inside the block, are at most
// `longest` bytes long and the index has room.
Stop IndexPlainLines(const Block& block, HelpView& view, std::size_t longest) {
  const char* base = block.bytes.get();
  const uint64_t* marks = block.marks.get();
  int32_t* starts = view.lineStart.data();
  int32_t line = view.lastLine;
  int32_t maxLength = view.maxLength;
  std::size_t from = static_cast<std::size_t>(starts[line] - block.start);
  Stop stop = Stop::kNotPlain;
  while (line < kLineIndexEntries && from < block.length) {
    // The line's first carriage return, line feed, TAB or Ctrl-Z; other control characters are text.
    std::size_t at = NextMark(marks, from, block.length);
    while (at < block.length && !IsLineByte(base[at])) at = NextMark(marks, at + 1, block.length);
    std::size_t next = at;  // a last line without a line end runs to the end of the file
    if (at == block.length) {
      if (!block.atEnd) {
        stop = Stop::kNextBlock;
        break;
      }
    } else {
      const char c = base[at];
      if (c == kTab || c == kEndOfFileMark) break;
      next = at + 1;
      if (c == kCarriageReturn) {
        // A line feed right after the carriage return belongs to it.
        if (next == block.length && !block.atEnd) {
          stop = Stop::kNextBlock;
          break;
        }
        if (next < block.length && base[next] == kLineFeed) ++next;
      }
    }
    const std::size_t length = at - from;
    if (length > longest) break;
    starts[line + 1] = static_cast<int32_t>(block.start + static_cast<int64_t>(next));
    maxLength = std::max(maxLength, static_cast<int32_t>(length));
    ++line;
    from = next;
  }
  if (from >= block.length && !block.atEnd) stop = Stop::kNextBlock;
  view.lastLine = line;
  view.maxLength = maxLength;
  return stop;
}

std::size_t RowsSize(const HelpView& view) {
  std::size_t size = 0;
  for (const std::string& row : view.rows) size += row.size();
  return size;
}

}  // namespace

void MarkControlBytes(const char* bytes, std::size_t length, uint64_t* marks) {
  std::size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes a step: a byte is below 32 when its bits 5-7 are clear.
  const __m128i high = _mm_set1_epi8(static_cast<char>(0xE0));
  const __m128i zero = _mm_setzero_si128();
  const auto controls = [&](const char* at) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return static_cast<uint64_t>(
        static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(c, high), zero))));
  };
  for (; i + 64 <= length; i += 64) {
    marks[i / 64] = controls(bytes + i) | controls(bytes + i + 16) << 16 | controls(bytes + i + 32) << 32 |
                    controls(bytes + i + 48) << 48;
  }
#endif
  for (; i < length; i += 64) {
    uint64_t word = 0;
    for (std::size_t bit = 0; bit < 64 && i + bit < length; ++bit)
      if (static_cast<uint8_t>(bytes[i + bit]) < 32) word |= uint64_t{1} << bit;
    marks[i / 64] = word;
  }
}

std::size_t NextMark(const uint64_t* marks, std::size_t from, std::size_t length) {
  if (from >= length) return length;
  std::size_t word = from / 64;
  uint64_t bits = marks[word] & (~uint64_t{0} << (from % 64));
  const std::size_t words = (length + 63) / 64;
  while (bits == 0) {
    if (++word >= words) return length;
    bits = marks[word];
  }
  return std::min(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)), length);
}

void CompleteIndex(AppContext& app, HelpView& view) {
  Block block;
  // A plain line of up to `longest` bytes, read piece by piece, could not leave less than the
  // reserve free.
  const std::size_t rowsSize = RowsSize(view);
  const bool plainLines = rowsSize + kTextStorageReserve <= kTextStorageBytes;
  const std::size_t longest = plainLines ? kTextStorageBytes - kTextStorageReserve - rowsSize : 0;
  int32_t scratchLine = 0;  // the last line measured here, after the last one IndexNextLine read
  while (!view.fullyIndexed && !view.outOfStorage) {
    const int32_t line = view.lastLine;
    if (plainLines && line < kLineIndexEntries && !block.failed) {
      const int32_t start = view.LineStart(line);
      if (!block.Holds(start) && block.start != start) Fill(app, view, block, start);
      if (!block.failed && block.Holds(start)) {
        const Stop stop = IndexPlainLines(block, view, longest);
        if (view.lastLine > line) {
          scratchLine = view.lastLine - 1;
          continue;
        }
        if (stop == Stop::kNextBlock && block.start != start) {
          Fill(app, view, block, start);
          continue;
        }
      }
    }
    IndexNextLine(app, view);
    if (view.lastLine > line) scratchLine = 0;
  }
  if (scratchLine != 0 && !view.outOfStorage) ReadIndexedLine(app, view, scratchLine, view.scratch);
}

}  // namespace tessalum
