// The picking loop: mouse poll, then one key, until a strip cell is clicked or Esc is read.
#include "characters/character_picker.h"

#include <string>

#include "console/keyboard.h"
#include "console/mouse.h"

namespace tessalum {

namespace {

constexpr int16_t kLeftButton = 1;

bool IsStripCell(int16_t zoneId) {
  return zoneId >= zone::kFirstStripCell && zoneId <= zone::kLastStripCell;
}

}  // namespace

std::optional<int16_t> PickCharacter(AppContext& app) {
  Console& console = app.console;
  ZoneTable& zones = app.tables.zoneTable;
  int16_t row = 0, column = 0;
  for (;;) {
    int16_t button = 0, zoneId = 0;
    PollMouseZones(console, zones.First(), kZoneCount, row, column, button, zoneId);
    if (button == kLeftButton && IsStripCell(zoneId)) return ZoneToCharacterIndex(zoneId, app.tables.characterPage);
    const std::string key = ReadKeyNoWait(console);
    if (key.size() == 1 && key[0] == kEscKey) return std::nullopt;
  }
}

}  // namespace tessalum
