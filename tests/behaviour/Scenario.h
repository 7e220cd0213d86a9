#pragma once
// The window's behaviour as scenarios: what the user does (keys typed into
// named controls, Tab, Enter, access keys and shortcuts, mouse clicks, menu
// items), what the window shows meanwhile (message boxes, file dialogs, and
// how the user answers them), and what must hold afterwards (field texts,
// checked buttons, the focus, the bytes of written files). Every window
// plays the same files (tests/behaviour/scenarios/*.scn, format in
// tests/behaviour/README.md); each runner turns the steps into its own
// toolkit's real input.

#include <optional>
#include <string>
#include <vector>

namespace nrf::behaviour {

// How a message box is closed.
enum class TClose { Ok, Enter, Esc };

// A control's text, as `expect text` and `while` state it.
struct TTextExpect {
    std::string Control;
    std::string Text;
};

// Something modal that an action shows, in the order it appears.
struct TModal {
    enum class TKind { Box, SaveDialog, OpenDialog } Kind = TKind::Box;
    // Box: its title and text, how it is closed, what fields hold while open.
    std::string Title;
    std::string Text;
    TClose Close = TClose::Ok;
    std::vector<TTextExpect> While;
    // Dialog: the file name chosen in the scenario's folder; none: cancelled.
    std::optional<std::string> Answer;
    // Dialog: the base name it proposes ("" for none); nothing: not checked.
    std::optional<std::string> Proposes;
    int Line = 0;
};

struct TExpect {
    enum class TKind { Text, Checked, Unchecked, Focus, File, FileContains, NoFile } Kind = TKind::Text;
    std::string Target;  // a control id or a file name in the scenario's folder
    std::string Value;   // a text or the file's bytes
    int Line = 0;
};

struct TStep {
    enum class TKind {
        Type,   // click into Target unless it has the focus, select its text, type Text key by key
        Chars,  // type Text key by key into the focused control, nothing selected or clicked
        Key,    // Text is a key: Tab, Shift+Tab, Enter, Esc, Space, Alt+G, G, Ctrl+N, Ctrl+S, Ctrl+O
        Click,  // a left mouse click in the middle of control Target
        Menu,   // menu item Target chosen with the mouse
    } Kind = TKind::Key;
    std::string Target;
    std::string Text;
    std::vector<TModal> Modals;
    std::vector<TExpect> Expects;
    int Line = 0;
};

struct TScenario {
    std::string Name;    // unique in the suite: [A-Za-z0-9_]
    std::string Source;  // "file.scn:line"
    // Files put into the scenario's own empty folder before the first step.
    std::vector<std::pair<std::string, std::string>> Files;
    std::vector<TStep> Steps;
};

// The scenarios of one file's text; throws std::runtime_error naming
// file:line for anything it does not know.
std::vector<TScenario> ParseScenarios(const std::string& fileName, const std::string& text);

// Every scenario of the suite, from the files built into the test program,
// in the order of the file names, then as written.
const std::vector<TScenario>& Suite();

// "file.scn:12" for a failure message.
std::string Where(const TScenario& scenario, int line);

}  // namespace nrf::behaviour
