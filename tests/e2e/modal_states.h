// The states in which the editor puts something of its own over the editing screen and waits for
// the user, for the tests of faults that may strike at any moment: each state opens from the
// editing screen, tells whether it is up, and is answered so that the editing screen comes back.
// A state the editor gains is one more entry in ModalStates.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/app_session.h"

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

}  // namespace modal

inline void PrintTo(const ModalState& state, std::ostream* out) { *out << state.name; }

inline std::vector<ModalState> ModalStates() { return {modal::OverwriteQuestion()}; }

}  // namespace tessalum::e2e
