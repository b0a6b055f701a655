// The line editor over arbitrary keys on the headless machine: a few calls in a row on one field,
// each fresh or resumed by any exit key, any field length, position, attributes and options.
// Properties, for a field that lies inside the screen: the caller's text keeps its length and
// comes back as the field's cells, the length handed back counts up to the last non-blank cell,
// the field ends in the exit attribute, and no cell outside the field changes.
//
// Input: adapter, field length, row and column (signed bytes), numeric-only and upper-case flags,
// exit and edit attributes, the number of calls (low 2 bits, plus one) and each call's start (as an exit key); the
// field's starting text (as many bytes as the length); then the keys as (character, scan) pairs.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console/line_editor.h"
#include "fuzz/support/fuzz_bytes.h"
#include "platform/headless/headless_host.h"
#include "platform/pc/memory_map.h"
#include "tests/support/rig.h"

namespace tessalum::fuzz {
namespace {

constexpr std::size_t kMaxKeys = 1024;
constexpr uint32_t kVisibleBytes = 25 * 160;

AdapterProfile Adapter(uint8_t pick) {
  switch (pick % 3) {
    case 1: return AdapterProfile::Monochrome();
    case 2: return AdapterProfile::Cga();
    default: return AdapterProfile::VgaColour();
  }
}

// Checks one call's outcome against the field the editor worked on.
void CheckCall(const test::Rig& rig, const std::array<uint8_t, kScreenMemorySize>& before,
               const std::string& text, std::size_t textSize, int16_t length, uint8_t exitAttribute) {
  Require(text.size() == textSize, "the text keeps its length");
  const LineEditorState& field = rig.console.lineEditor;
  if (field.length == 0 || field.page != 0 || field.stride != 160) return;
  if (field.row < 1 || field.row > 25 || field.firstColumn < 1 || field.firstColumn > 80) return;
  const uint32_t first = test::Rig::Offset(field.row, field.firstColumn);
  const uint32_t end = first + 2u * static_cast<uint32_t>(field.length);
  if (end > kVisibleBytes) return;

  int16_t lastNonBlank = 0;
  for (int16_t i = 0; i < field.length; ++i) {
    const uint8_t character = rig.pc.memory.ScreenByte(first + 2u * static_cast<uint32_t>(i));
    if (static_cast<std::size_t>(i) < text.size())
      Require(static_cast<uint8_t>(text[static_cast<std::size_t>(i)]) == character,
              "the text comes back as the field's cells");
    Require(rig.pc.memory.ScreenByte(first + 2u * static_cast<uint32_t>(i) + 1) == exitAttribute,
            "the field ends in the exit attribute");
    if (character != ' ') lastNonBlank = static_cast<int16_t>(i + 1);
  }
  Require(length == lastNonBlank, "the length counts up to the last non-blank cell");
  const std::array<uint8_t, kScreenMemorySize>& after = rig.pc.memory.Screen();
  Require(std::equal(before.begin(), before.begin() + first, after.begin()) &&
              std::equal(before.begin() + end, before.end(), after.begin() + end),
          "no cell outside the field changes");
}

}  // namespace
}  // namespace tessalum::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tessalum;
  using namespace tessalum::fuzz;
  FuzzBytes in(data, size);
  test::Rig rig(Adapter(in.Byte()));
  // The editor waits for keys; once they are spent, give up at the first poll that finds none.
  rig.host.patience = 1;
  const std::size_t fieldLength = in.Byte();
  const auto row = static_cast<int16_t>(static_cast<int8_t>(in.Byte()));
  const auto column = static_cast<int16_t>(static_cast<int8_t>(in.Byte()));
  const bool numericOnly = (in.Byte() & 1) != 0;
  const bool upperCase = (in.Byte() & 1) != 0;
  const uint8_t exitAttribute = in.Byte();
  const uint8_t editAttribute = in.Byte();
  std::vector<int16_t> modes(static_cast<std::size_t>((in.Byte() & 3) + 1));
  for (int16_t& mode : modes) mode = static_cast<int16_t>(static_cast<int8_t>(in.Byte()));
  std::string text(in.Take(fieldLength));
  text.resize(fieldLength, ' ');
  for (std::size_t keys = 0; keys < kMaxKeys && in.Left() >= 2; ++keys) {
    const uint8_t character = in.Byte();
    rig.host.Key(character, in.Byte());
  }

  const std::size_t textSize = text.size();
  try {
    for (int16_t mode : modes) {
      const std::array<uint8_t, kScreenMemorySize> before = rig.pc.memory.Screen();
      const LineEditRequest request{StartAfterExit(mode), numericOnly, upperCase, exitAttribute,
                                    editAttribute, row, column};
      const std::optional<LineEditResult> edited = EditLine(rig.console, text, request);
      if (!edited) continue;
      text = edited->text;
      CheckCall(rig, before, text, textSize, edited->length, exitAttribute);
    }
  } catch (const ScriptExhausted&) {
  }
  return 0;
}
