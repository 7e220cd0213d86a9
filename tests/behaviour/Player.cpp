/*
 * Runs a scenario against a window and collects every mismatch as text instead of stopping at the
 * first. Play writes the scenario's files, then for each step arms TModals, sends the input,
 * closes the step and checks the expectations. While the input runs, the window's boxes and
 * dialogs come back through Box and Dialog, which take the step's expected modals in order through
 * one shared cursor. Their failures gather in TModals and join Play's own at the end.
 */
#include "Player.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace nrf::behaviour {

namespace {

// Nothing means the file could not be opened; an empty file gives an empty string, so the two stay
// distinct. Binary mode keeps CR LF as it is, which the exact comparisons in Play depend on.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A path that cannot be opened leaves the stream failed, so the write does nothing and the result
// is false.
bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace

std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // Where char is signed, a byte such as 0xE9 is negative and would reach the %02X below
        // sign-extended; as unsigned it prints as \xE9.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (byte < 0x20 || byte >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            quoted += hex;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string BaseName(const std::string& path) {
    // Either separator counts, whichever comes last: "a\b/c.txt" gives "c.txt". A path that ends
    // in a separator gives an empty name.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Keeps pointers, not copies, so the scenario and the step must outlive the matching End. Failures
// is left alone, so it accumulates over the steps.
void TModals::Begin(const TScenario& scenario, const TStep& step) {
    scenario_ = &scenario;
    step_ = &step;
    next_ = 0;
}

void TModals::End() {
    if (step_ == nullptr) return;
    // The cursor stands after the last modal taken, so what remains was never shown: with three
    // expected and one taken, two failures are added, each at its modal's own line.
    for (; next_ < step_->Modals.size(); ++next_) {
        const TModal& modal = step_->Modals[next_];
        Failures.push_back(
            Where(*scenario_, modal.Line) + ": " +
            (modal.Kind == TModal::TKind::Box ? "box " + Quote(modal.Text) : std::string("dialog")) +
            " was not shown");
    }
    // From here until the next Begin, a modal that opens is reported as outside a step.
    step_ = nullptr;
}

void TModals::Fail(const std::string& what) {
    Failures.push_back((scenario_ != nullptr && step_ != nullptr ? Where(*scenario_, step_->Line)
                                                                 : std::string("(outside a step)")) +
                       ": " + what);
}

// Hands out the step's next expected modal and moves the cursor past it. When none is left, or no
// step is active, it records the failure itself and returns null, so callers only need to pick a
// harmless answer. The cursor moves before the kind is checked, so a modal of the wrong kind still
// uses up its entry and the later ones stay aligned.
const TModal* TModals::Next(const std::string& what) {
    if (step_ == nullptr || next_ >= step_->Modals.size()) {
        Failures.push_back((scenario_ != nullptr && step_ != nullptr ? Where(*scenario_, step_->Line)
                                                                     : std::string("(outside a step)")) +
                           ": unexpected " + what);
        return nullptr;
    }
    return &step_->Modals[next_++];
}

TClose TModals::Box(const std::string& title, const std::string& text) {
    const TModal* modal = Next("box " + Quote(title) + " " + Quote(text));
    // An unexpected box is still answered, so the window's call can return and the scenario can go
    // on.
    if (modal == nullptr) return TClose::Ok;
    const std::string where = Where(*scenario_, modal->Line) + ": ";
    if (modal->Kind != TModal::TKind::Box) {
        Failures.push_back(where + "a box " + Quote(text) + " instead of the dialog");
        return TClose::Ok;
    }
    if (title != modal->Title || text != modal->Text)
        Failures.push_back(where + "box " + Quote(title) + " " + Quote(text) + ", expected " +
                           Quote(modal->Title) + " " + Quote(modal->Text));
    // Reads the window while its own input call is still waiting on this box, so Text must work at
    // that moment. This also runs after a title or text mismatch, so one box can add several
    // failures.
    for (const TTextExpect& held : modal->While) {
        // Without a window from Watch the text reads as "?", which shows up as a mismatch instead
        // of a null access.
        const std::string now = window_ != nullptr ? window_->Text(held.Control) : std::string("?");
        if (now != held.Text)
            Failures.push_back(where + "while the box is open " + held.Control + " holds " + Quote(now) +
                               ", expected " + Quote(held.Text));
    }
    return modal->Close;
}

// An empty result means cancel. It is returned for an unexpected dialog, for one of the wrong
// kind, and for a scripted modal without an answer; only the first two record a failure.
std::optional<std::string> TModals::Dialog(bool save, const std::string& proposedPath) {
    const TModal* modal = Next(save ? "save dialog" : "open dialog");
    if (modal == nullptr) return std::nullopt;
    const std::string where = Where(*scenario_, modal->Line) + ": ";
    const TModal::TKind kind = save ? TModal::TKind::SaveDialog : TModal::TKind::OpenDialog;
    if (modal->Kind != kind) {
        Failures.push_back(where + (save ? "a save dialog" : "an open dialog") + " instead");
        return std::nullopt;
    }
    // Only the last path component is compared, since the folder differs from run to run. Without
    // Proposes the proposal goes unchecked, and a wrong one does not change the answer.
    if (modal->Proposes && BaseName(proposedPath) != *modal->Proposes)
        Failures.push_back(where + "the dialog proposes " + Quote(BaseName(proposedPath)) + ", expected " +
                           Quote(*modal->Proposes));
    if (!modal->Answer) return std::nullopt;
    return folder_ + "/" + *modal->Answer;
}

std::vector<std::string> Play(const TScenario& scenario, IScenarioWindow& window, TModals& modals,
                              const std::string& folder) {
    std::vector<std::string> failures;
    // A file that cannot be written is reported, but the steps still run, so later failures may
    // follow from it.
    for (const auto& [name, bytes] : scenario.Files)
        if (!WriteFile(folder + "/" + name, bytes))
            failures.push_back(scenario.Source + ": cannot write " + name);
    for (const TStep& step : scenario.Steps) {
        // Must come before the input: the window may open its modals inside the calls below, and
        // Next needs the step in place by then.
        modals.Begin(scenario, step);
        switch (step.Kind) {
            case TStep::TKind::Type:
                window.Type(step.Target, step.Text);
                break;
            case TStep::TKind::Chars:
                window.Chars(step.Text);
                break;
            case TStep::TKind::Key:
                window.Key(step.Text);
                break;
            case TStep::TKind::Click:
                window.Click(step.Target);
                break;
            case TStep::TKind::Menu:
                window.Menu(step.Target);
                break;
        }
        // Closes the step before the expectations are read, so modals that were not shown are
        // recorded even if the checks below pass.
        modals.End();
        for (const TExpect& expect : step.Expects) {
            const std::string where = Where(scenario, expect.Line) + ": ";
            switch (expect.Kind) {
                case TExpect::TKind::Text: {
                    const std::string text = window.Text(expect.Target);
                    if (text != expect.Value)
                        failures.push_back(where + expect.Target + " holds " + Quote(text) + ", expected " +
                                           Quote(expect.Value));
                    break;
                }
                case TExpect::TKind::Checked:
                // Both kinds share one check, with the wanted state taken from the kind.
                case TExpect::TKind::Unchecked: {
                    const bool want = expect.Kind == TExpect::TKind::Checked;
                    if (window.Checked(expect.Target) != want)
                        failures.push_back(where + expect.Target +
                                           (want ? " is not checked" : " is checked"));
                    break;
                }
                case TExpect::TKind::Focus: {
                    const std::string focused = window.Focused();
                    if (focused != expect.Target)
                        failures.push_back(where + "the focus is on " + Quote(focused) + ", expected " +
                                           expect.Target);
                    break;
                }
                case TExpect::TKind::File:
                // File compares all the bytes; FileContains looks for the value anywhere in them,
                // so an empty value matches any file that opens. A file that cannot be read is
                // reported as not written in both cases.
                case TExpect::TKind::FileContains: {
                    const std::optional<std::string> bytes = ReadFile(folder + "/" + expect.Target);
                    if (!bytes)
                        failures.push_back(where + expect.Target + " was not written");
                    else if (expect.Kind == TExpect::TKind::File
                                 ? *bytes != expect.Value
                                 : bytes->find(expect.Value) == std::string::npos)
                        failures.push_back(
                            where + expect.Target + " holds " + Quote(*bytes) +
                            (expect.Kind == TExpect::TKind::File ? ", expected " : ", without ") +
                            Quote(expect.Value));
                    break;
                }
                case TExpect::TKind::NoFile:
                    if (ReadFile(folder + "/" + expect.Target))
                        failures.push_back(where + expect.Target + " was written");
                    break;
            }
        }
    }
    // Modal failures come after the expectation failures even when they happened earlier; the line
    // in each message gives its place. Clearing the list keeps a second Play with the same TModals
    // from reporting them again.
    for (std::string& failure : modals.Failures) failures.push_back(std::move(failure));
    modals.Failures.clear();
    return failures;
}

}  // namespace nrf::behaviour
