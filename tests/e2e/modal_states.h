// The states in which the editor puts something of its own over the editing screen and waits for
// the user, for the tests of faults that may strike at any moment: each state opens from the
// editing screen, tells whether it is up, and is answered so that the editing screen comes back.
// A state the editor gains is one more entry in ModalStates. An answer that must bring the screen
// back exactly compares it with the one its opening saw, the pointer moved aside both times.
#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/app_session.h"
#include "tests/e2e/terminal_look.h"

namespace tessalum::e2e {

struct ModalState {
  std::string name;
  // From the editing screen; true once the state is up and the screen has settled.
  std::function<bool(AppSession&)> open;
  // Whether the state shows on the screen (a whole 80 x 25 one).
  std::function<bool(AppSession&)> shown;
  // Answers it; true once the answer has had its effect and the editing screen is back.
  std::function<bool(AppSession&)> answer;
};

namespace modal {

// The characters of a row from a column on, one per cell.
inline std::string CellsFrom(PtyTerminal& t, int row, int column, int count) {
  std::string text;
  for (int c = column; c < column + count; ++c) text += t.CellText(row, c);
  return text;
}

// Whether every cell of the row from a column on shows the PC colours.
inline bool CellsColoured(AppSession& app, int row, int column, int count, int foreground, int background) {
  for (int c = column; c < column + count; ++c)
    if (app.PcForeground(row, c) != foreground || app.PcBackground(row, c) != background) return false;
  return true;
}

// The screen an opening saw, for its answer: shared by the two, filled anew by every opening.
using ScreenBefore = std::shared_ptr<std::optional<TerminalLook>>;

inline void KeepScreen(AppSession& app, const ScreenBefore& before) {
  app.PointerAside();
  *before = TerminalLook::Of(app.Terminal());
}

inline bool ScreenBack(AppSession& app, const ScreenBefore& before) {
  app.PointerAside();
  PtyTerminal& t = app.Terminal();
  return before->has_value() && t.WaitFor([&] { return TerminalLook::Of(t) == **before; });
}

inline bool RowHas(AppSession& app, int row, std::string_view text) {
  return app.Terminal().ScreenText(row).find(text) != std::string::npos;
}

inline bool CharacterBarBack(AppSession& app) { return RowHas(app, 16, "[ Save ] [ Recall ]  [ New ] [ Erase ]"); }

inline bool FilePanelBack(AppSession& app) {
  return RowHas(app, 18, "Path      : ") && RowHas(app, 19, "File name : UNTITLED.LCF") &&
         RowHas(app, 21, "[Save File] [Load File]  [Help] [Quit]");
}

// [ Save ], then the strip letter A.
inline bool SaveIntoA(AppSession& app) {
  app.Click(16, 39);
  if (!app.Terminal().WaitForText("Choose Character to Save")) return false;
  app.Click(15, 49);
  return true;
}

// The overwrite question: A is saved once, and saving into it again asks whether to replace it.
// It waits for Y or N for as long as it takes.
inline ModalState OverwriteQuestion() {
  return {
      "OverwriteQuestion",
      [](AppSession& app) {
        if (!SaveIntoA(app) || !app.Terminal().WaitFor([&] { return CharacterBarBack(app); })) return false;
        if (!SaveIntoA(app)) return false;
        const bool up = app.Terminal().WaitForText("Enable Overwrite <Y or N> ?");
        app.Terminal().Settle();
        return up;
      },
      [](AppSession& app) {
        return RowHas(app, 19, "║  Character Already..EXISTS  ║") &&
               RowHas(app, 20, "║ Enable Overwrite <Y or N> ? ║") && app.PcBackground(19, 42) == 4 &&
               app.PcForeground(19, 42) == 15;
      },
      [](AppSession& app) {
        PtyTerminal& t = app.Terminal();
        t.Send("n");
        return t.WaitForText("Aborting This Procedure") &&
               t.WaitFor([&] { return FilePanelBack(app) && CharacterBarBack(app); });
      },
  };
}

// Any 35,112 bytes with the program's header are a font.
inline void WriteFont(const std::filesystem::path& path) {
  std::string bytes("TESSALUM\x64\x00\x87\x2B", 12);
  bytes.resize(35112, '\0');
  std::ofstream(path, std::ios::binary) << bytes;
}

// The list of the font files of the panel's folder, from [Load File]. The mouse is not used while
// it is up; it waits for Enter or Esc for as long as it takes.
inline ModalState FontFileList() {
  static constexpr std::array<std::string_view, 3> kFiles = {"ALPHA.LCF", "BETA.LCF", "GAMMA.LCF"};
  const ScreenBefore before = std::make_shared<std::optional<TerminalLook>>();
  return {
      "FontFileList",
      [before](AppSession& app) {
        for (std::string_view file : kFiles) WriteFont(app.Folder() / file);
        KeepScreen(app, before);
        app.Click(21, 49);
        const bool up = app.Terminal().WaitForText(" LCF FILES ");
        app.Terminal().Settle();
        return up;
      },
      [](AppSession& app) {
        PtyTerminal& t = app.Terminal();
        // Listed in directory order, each name in 12 cells, the first one chosen.
        std::vector<std::string> listed, files;
        for (int row = 16; row <= 18; ++row) listed.push_back(CellsFrom(t, row, 44, 12));
        for (std::string_view file : kFiles) files.push_back(std::string(file) + std::string(12 - file.size(), ' '));
        std::sort(listed.begin(), listed.end());
        return listed == files &&
               CellsFrom(t, 15, 42, 29) == "╔════════ LCF FILES ════════╗" &&
               CellsFrom(t, 21, 42, 29) == "╚═══════════════════════════╝" &&
               CellsFrom(t, 19, 44, 12) == std::string(12, ' ') && CellsColoured(app, 16, 44, 12, 7, 0) &&
               CellsColoured(app, 17, 44, 12, 0, 7) && CellsColoured(app, 15, 51, 11, 14, 7) &&
               CellsColoured(app, 22, 44, 29, 8, 0);
      },
      [before](AppSession& app) {
        PtyTerminal& t = app.Terminal();
        t.Send("\033");
        return t.WaitFor([&] { return !RowHas(app, 15, " LCF FILES "); }) && ScreenBack(app, before);
      },
  };
}

// A panel field being typed into: two letters in the file-name field, Enter not yet pressed. The
// field is black on white, the cursor after the letters; typing goes on after whatever happened.
inline ModalState FileNameField() {
  return {
      "FileNameField",
      [](AppSession& app) {
        PtyTerminal& t = app.Terminal();
        app.Click(19, 37);  // "File name"
        if (!t.WaitFor([&] { return CellsColoured(app, 19, 49, 9, 0, 7); })) return false;
        t.Send("ab");
        const bool typed = t.WaitFor(
            [&] { return CellsFrom(t, 19, 49, 2) == "AB" && t.CursorRow() == 19 && t.CursorColumn() == 51; });
        t.Settle();
        return typed;
      },
      [](AppSession& app) {
        PtyTerminal& t = app.Terminal();
        return CellsFrom(t, 19, 37, 21) == "File name : AB       " && CellsColoured(app, 19, 49, 9, 0, 7) &&
               t.CursorVisible() && t.CursorRow() == 19 && t.CursorColumn() == 51;
      },
      [](AppSession& app) {
        PtyTerminal& t = app.Terminal();
        t.Send("c\r");
        return t.WaitFor([&] {
          return CellsFrom(t, 19, 37, 21) == "File name : ABC.LCF  " && CellsColoured(app, 19, 49, 9, 0, 3);
        });
      },
  };
}

// The help viewer over a help file of 30 numbered lines, opened with F1 (as an xterm sends it). It
// indexes the file while it waits for keys, and waits for them for as long as it takes.
inline ModalState HelpViewer() {
  const ScreenBefore before = std::make_shared<std::optional<TerminalLook>>();
  const auto lineShown = [](AppSession& app, int row, int line) {
    const std::string text = "Help line " + std::to_string(line);
    return CellsFrom(app.Terminal(), row, 7, static_cast<int>(text.size()) + 1) == text + " ";
  };
  return {
      "HelpViewer",
      [before, lineShown](AppSession& app) {
        std::ofstream file(app.Folder() / "TESSHELP.TXT", std::ios::binary);
        for (int line = 1; line <= 30; ++line) file << "Help line " << line << "\r\n";
        file.close();
        KeepScreen(app, before);
        PtyTerminal& t = app.Terminal();
        t.Send("\033OP");
        const bool up = t.WaitFor([&] { return RowHas(app, 4, "[F3=Search]") && lineShown(app, 19, 15); });
        t.Settle();
        return up;
      },
      [lineShown](AppSession& app) {
        PtyTerminal& t = app.Terminal();
        for (int line = 1; line <= 15; ++line)
          if (!lineShown(app, 4 + line, line)) return false;
        return t.CellChar(4, 6) == U'\u2554' && t.CellChar(20, 75) == U'\u255D' &&
               RowHas(app, 4, "\\TESSHELP.TXT ") && CellsColoured(app, 5, 7, 68, 0, 7) &&
               CellsColoured(app, 21, 7, 71, 8, 0) && CellsColoured(app, 12, 76, 2, 8, 0) && !t.CursorVisible();
      },
      [before, lineShown](AppSession& app) {
        PtyTerminal& t = app.Terminal();
        t.Send("\033[B");  // Down: it still browses
        if (!t.WaitFor([&] { return lineShown(app, 5, 2) && lineShown(app, 19, 16); })) return false;
        t.Send("\033");
        return t.WaitFor([&] { return !RowHas(app, 4, "[F3=Search]"); }) && ScreenBack(app, before);
      },
  };
}

}  // namespace modal

inline void PrintTo(const ModalState& state, std::ostream* out) { *out << state.name; }

inline std::vector<ModalState> ModalStates() {
  return {modal::OverwriteQuestion(), modal::FontFileList(), modal::FileNameField(), modal::HelpViewer()};
}

}  // namespace tessalum::e2e
