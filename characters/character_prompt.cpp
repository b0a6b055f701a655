// The prompt texts and where they are printed.
#include "characters/character_prompt.h"

#include <string>
#include <string_view>

#include "common/panel_texts.h"
#include "console/direct_output.h"
#include "console/mouse.h"
#include "console/text_output.h"

namespace tessalum {

namespace {

// Draws the waiting prompt of a character operation over the button bar and puts the bar back
// afterwards. The wordings are fixed at compile time and checked to fill the bar's width, so
// restoring the bar overwrites every prompt cell. Both entry points print at the bar's anchor with
// the mouse hidden.
constexpr auto kNewButtonOffset = static_cast<int16_t>(kCharacterButtonBar.find(kNewCharacterButton));
constexpr std::string_view kChoose = "Choose Character to ";
constexpr std::string_view kEscLabel = "Esc ";
constexpr std::string_view kAborts = "aborts";

struct PromptWords {
  std::string_view verb;
  std::string_view separator;
};

// The separators differ in width to make up for the verbs: 4 + 4, 6 + 2 and 5 + 3 all give 8
// columns. kNew never gets here, as ShowCharacterPrompt handles it first.
constexpr PromptWords WordsOf(CharacterPrompt prompt) {
  switch (prompt) {
    case CharacterPrompt::kSave: return {"Save", " -- "};
    case CharacterPrompt::kRecall: return {"Recall", "--"};
    default: return {"Erase", " - "};
  }
}

constexpr std::size_t PromptLength(CharacterPrompt prompt) {
  const PromptWords words = WordsOf(prompt);
  return kChoose.size() + words.verb.size() + words.separator.size() + kEscLabel.size() +
         kAborts.size();
}
static_assert(PromptLength(CharacterPrompt::kSave) == kCharacterButtonBar.size() &&
                  PromptLength(CharacterPrompt::kRecall) == kCharacterButtonBar.size() &&
                  PromptLength(CharacterPrompt::kErase) == kCharacterButtonBar.size(),
              "each prompt covers the button bar exactly");

// Prints text at the console cursor and moves the cursor on past it.
void PrintPiece(Console& console, std::string_view text, uint8_t attribute) {
  PrintAtCursor(console, text, attribute);
  // Printing leaves the cursor where it was, so without this step the next piece would overwrite
  // this one.
  MoveCursor(console, std::nullopt, static_cast<int16_t>(CursorColumn(console) + text.size()));
}

}  // namespace

void ShowCharacterPrompt(AppContext& app, CharacterPrompt prompt) {
  Console& console = app.console;
  const CellPosition bar = app.anchors.buttonBar;
  HideMouse(console);
  if (prompt == CharacterPrompt::kNew) {
    // Only the button's own cells are reprinted, in place, so the rest of the bar stays readable.
    MoveCursor(console, bar.row, static_cast<int16_t>(bar.column + kNewButtonOffset));
    PrintAtCursor(console, kNewCharacterButton, kPromptAttribute);
  } else {
    const PromptWords words = WordsOf(prompt);
    MoveCursor(console, bar.row, bar.column);
    // The blanks wipe the old labels and leave the cursor at the bar's start, where the first
    // piece then lands.
    PrintAtCursor(console, std::string(kCharacterButtonBar.size(), ' '), kBarAttribute);
    PrintPiece(console, kChoose, kPromptAttribute);
    PrintPiece(console, words.verb, kPromptKeyAttribute);
    PrintPiece(console, words.separator, kPromptAttribute);
    PrintPiece(console, kEscLabel, kPromptKeyAttribute);
    PrintPiece(console, kAborts, kPromptAttribute);
  }
  ShowMouse(console);
}

void RestoreCharacterButtonBar(AppContext& app) {
  Console& console = app.console;
  HideMouse(console);
  MoveCursor(console, app.anchors.buttonBar.row, app.anchors.buttonBar.column);
  PrintAtCursor(console, kCharacterButtonBar, kBarAttribute);
  ShowMouse(console);
}

}  // namespace tessalum
