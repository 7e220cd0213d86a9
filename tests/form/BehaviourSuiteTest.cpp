// The behaviour suite (tests/behaviour/scenarios) played on the presenter:
// the window's input made of the platform's rules for it - Tab walks the
// description's order through the checked radio buttons and leaves the
// field it goes from; Enter clicks the focused button, else the default
// button, but starts a line in the memo; the access key (Alt with it
// anywhere, alone on a button, radio button or check box) and the
// shortcuts run their commands where the focus is; a click moves the focus
// to a control that takes it (labels and group boxes take none), leaving
// the field it comes from, and then clicks the control.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeView.h"
#include "GTestSuite.h"
#include "Player.h"
#include "ScriptedPlatform.h"
#include "TempDir.h"
#include "form/FormPresenter.h"

using namespace nrf::form;
using nrf::behaviour::IScenarioWindow;
using nrf::behaviour::TModals;
using nrf::behaviour::TScenario;
using nrf::behaviour::TScriptedPlatform;

namespace {

const TControlRow& Row(const std::string& id) {
    const TControlRow* row = FindControl(id);
    if (row == nullptr) throw std::runtime_error("no control " + id);
    return *row;
}

bool TakesFocus(const TControlRow& row) {
    return row.TabOrder >= 0 && row.Kind != TControlKind::Group;
}

class TModelWindow final : public IScenarioWindow {
public:
    explicit TModelWindow(TModals& modals)
        : platform_(modals), presenter_(view_, platform_, DesktopFiles(), "1.0.0.0", "https://example.org/") {
        view_.Attach(&presenter_);
        presenter_.Start();
        selected_ = view_.Selected() == view_.Focused();
    }

    void Type(const std::string& control, const std::string& text) override {
        Click(control);
        selected_ = true;
        if (text.empty()) {
            Put("");
            return;
        }
        Chars(text);
    }

    void Chars(const std::string& text) override {
        const TControlRow& row = Row(view_.Focused());
        if (row.Kind != TControlKind::Edit && row.Kind != TControlKind::Memo)
            throw std::runtime_error("typing into " + row.Id);
        for (const char c : text) {
            const std::string held = selected_ ? std::string() : view_.Text(row.Id);
            if (row.Limit > 0 && static_cast<int>(held.size()) >= row.Limit) continue;  // the key is refused
            Put(held + c);
        }
    }

    void Key(const std::string& key) override {
        const TControlRow& focused = Row(view_.Focused());
        if (key == "Tab" || key == "Shift+Tab") {
            std::vector<const TControlRow*> walk;
            for (const TControlRow* row : TabWalk(MainForm()))
                if (row->Kind != TControlKind::RadioButton || view_.Checked(row->Id)) walk.push_back(row);
            std::size_t at = 0;
            while (at < walk.size() && walk[at] != &focused) ++at;
            const std::size_t n = walk.size();
            const TControlRow* next = walk[key == "Tab" ? (at + 1) % n : (at + n - 1) % n];
            MoveFocus(*next);
            if (next->Kind == TControlKind::Edit) selected_ = true;
        } else if (key == "Enter") {
            if (focused.Kind == TControlKind::Button)
                presenter_.Run(focused.Command);
            else if (focused.Kind == TControlKind::Memo)
                Put(view_.Text(focused.Id) + "\r\n");  // a new line at the caret, at the end after a click
            else
                presenter_.Run(Row(MainForm().DefaultButton).Command);
        } else if (key == "Space") {
            Press(focused);
        } else if (key == "Alt+G") {
            presenter_.Run(AccessKeyCommand(MainForm(), 'G'));
        } else if (key == "G") {
            if (focused.Kind == TControlKind::Edit || focused.Kind == TControlKind::Memo)
                throw std::runtime_error("G alone in a field types a letter: use chars");
            presenter_.Run(AccessKeyCommand(MainForm(), 'G'));
        } else if (key.rfind("Ctrl+", 0) == 0) {
            presenter_.Run(ShortcutCommand(MainForm(), key));
        }
        // Esc: the window has no cancel button.
    }

    void Click(const std::string& control) override {
        const TControlRow& row = Row(control);
        if (!TakesFocus(row)) return;
        if (view_.Focused() != row.Id) {
            MoveFocus(row);
            selected_ = false;
        }
        Press(row);
    }

    void Menu(const std::string& item) override {
        for (const TMenuRow& row : MainForm().Menu)
            if (row.Id == item) {
                presenter_.Run(row.Command);
                return;
            }
        throw std::runtime_error("no menu item " + item);
    }

    std::string Text(const std::string& control) override { return view_.Text(control); }
    bool Checked(const std::string& control) override { return view_.Checked(control); }
    std::string Focused() override { return view_.Focused(); }

private:
    void Put(const std::string& text) {
        selected_ = false;
        view_.SetText(view_.Focused(), text);
    }

    // The focus-left event runs once the focus has moved.
    void MoveFocus(const TControlRow& to) {
        const std::string from = view_.Focused();
        view_.Focus(to.Id);
        if (from != to.Id) presenter_.FieldExited(from);
    }

    // A click or Space on a control that has the focus.
    void Press(const TControlRow& row) {
        switch (row.Kind) {
            case TControlKind::Button:
                presenter_.Run(row.Command);
                break;
            case TControlKind::RadioButton:
                view_.SetChecked(row.Id, true);
                break;
            case TControlKind::CheckBox:
                view_.SetChecked(row.Id, !view_.Checked(row.Id));
                break;
            default:
                break;
        }
    }

    test::TFakeView view_;
    TScriptedPlatform platform_;
    TFormPresenter presenter_;
    bool selected_ = false;
};

const bool kRegistered = nrf::behaviour::RegisterSuite<TModelWindow>(__FILE__, __LINE__);

}  // namespace
