// Formatted number output over arbitrary templates, number texts, attributes, pages and positions,
// on each kind of display adapter. Properties: a template without a numeric field changes no byte
// of screen memory, and on the visible page nothing right of the template's last cell changes
// (overflowing content runs leftwards only).
//
// Input: adapter, text attribute, number attribute, page (0xFF is the active page), row and column
// (signed words), the number text's length, the number text, then the template.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "console/formatted_number.h"
#include "fuzz/support/fuzz_bytes.h"
#include "platform/pc/memory_map.h"
#include "tests/support/rig.h"

namespace tessalum::fuzz {
namespace {

AdapterProfile Adapter(uint8_t pick) {
  switch (pick % 4) {
    case 1: return AdapterProfile::Monochrome();
    case 2: return AdapterProfile::Cga();
    case 3: return AdapterProfile::Hercules();
    default: return AdapterProfile::VgaColour();
  }
}

// Whether the template holds a numeric field: a digit place, a point, or a doubled $ or *.
bool HasField(std::string_view t) {
  return t.find_first_of("#.") != std::string_view::npos || t.find("$$") != std::string_view::npos ||
         t.find("**") != std::string_view::npos;
}

}  // namespace
}  // namespace tessalum::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tessalum;
  using namespace tessalum::fuzz;
  FuzzBytes in(data, size);
  test::Rig rig(Adapter(in.Byte()));
  const int16_t textAttribute = in.Byte();
  const int16_t numberAttribute = in.Byte();
  const uint8_t pageByte = in.Byte();
  const int16_t page = pageByte == 0xFF ? -1 : pageByte;
  const int16_t row = in.SignedWord();
  const int16_t column = in.SignedWord();
  const std::string_view number = in.Take(in.Byte());
  const std::string_view picture = in.Take(1000);

  const std::array<uint8_t, kScreenMemorySize> before = rig.pc.memory.Screen();
  PrintFormatted(rig.console, number, picture, textAttribute, numberAttribute, page, row, column);
  const std::array<uint8_t, kScreenMemorySize>& after = rig.pc.memory.Screen();

  if (!HasField(picture)) Require(before == after, "a template without a field writes nothing");
  const bool visiblePage = page == -1 || (page & 0xFF) == 0;
  if (visiblePage && row >= 1 && row <= 25 && column >= 1 && column <= 80) {
    const std::size_t end = std::min<std::size_t>(
        test::Rig::Offset(row, column) + 2 * picture.size(), kScreenMemorySize);
    Require(std::equal(before.begin() + static_cast<std::ptrdiff_t>(end), before.end(),
                       after.begin() + static_cast<std::ptrdiff_t>(end)),
            "nothing right of the template changes");
  }
  return 0;
}
