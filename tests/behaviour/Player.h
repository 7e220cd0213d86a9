#pragma once
// Plays a scenario on a window. The runner of each toolkit supplies the
// window (IScenarioWindow: the user's input made real for that toolkit, and
// what the controls show) and routes the window's message boxes and file
// dialogs to TModals, which answers them as the scenario says and checks
// each against it. The player checks what follows each step.

#include <optional>
#include <string>
#include <vector>

#include "Scenario.h"

namespace nrf::behaviour {

class IScenarioWindow {
public:
    virtual ~IScenarioWindow() = default;
    // The user's input, as TStep describes it.
    virtual void Type(const std::string& control, const std::string& text) = 0;
    virtual void Chars(const std::string& text) = 0;
    virtual void Key(const std::string& key) = 0;
    virtual void Click(const std::string& control) = 0;
    virtual void Menu(const std::string& item) = 0;
    // What the window shows: an edit's, memo's or label's text (the core's
    // 8-bit text; a memo's lines end in CR LF), a button's checked state,
    // the id of the control with the keyboard focus ("" for none).
    virtual std::string Text(const std::string& control) = 0;
    virtual bool Checked(const std::string& control) = 0;
    virtual std::string Focused() = 0;
};

// The modal windows a step is to show, in turn.
class TModals {
public:
    // The scenario's folder, where dialogs answer.
    explicit TModals(std::string folder) : folder_(std::move(folder)) {}
    // The window whose fields a `while` reads, once it exists.
    void Watch(IScenarioWindow& window) { window_ = &window; }

    void Begin(const TScenario& scenario, const TStep& step);
    // Every modal of the step was shown.
    void End();

    // A box is open: checks it and what the fields hold now; says how the
    // user closes it.
    TClose Box(const std::string& title, const std::string& text);
    // A file dialog is open, proposing proposedPath: the path chosen, or
    // nothing to cancel.
    std::optional<std::string> Dialog(bool save, const std::string& proposedPath);

    // A failure of the window's own during the step, "file.scn:line: what".
    void Fail(const std::string& what);

    std::vector<std::string> Failures;

private:
    const TModal* Next(const std::string& what);

    IScenarioWindow* window_ = nullptr;
    std::string folder_;
    const TScenario* scenario_ = nullptr;
    const TStep* step_ = nullptr;
    std::size_t next_ = 0;
};

// Plays the scenario: the files into folder, then every step with its
// modals and expectations. Gives the failures, "file.scn:line: what", empty
// when the window behaved as the scenario says.
std::vector<std::string> Play(const TScenario& scenario, IScenarioWindow& window, TModals& modals,
                              const std::string& folder);

// "folder/name" with the path's last component, for proposals.
std::string BaseName(const std::string& path);

// A text as a scenario writes it, for messages.
std::string Quote(const std::string& text);

}  // namespace nrf::behaviour
