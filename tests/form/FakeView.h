#pragma once
// A window without a toolkit: the description's controls as texts and
// checked states, with the platform's rules for them - a text set to what
// the field holds does nothing, any other runs the change event at once; a
// checked radio button unchecks its group's others; the focus moves only
// when told. Typing and leaving a field are the user's steps, as a window
// delivers them to the presenter.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/FormDescription.h"
#include "form/FormPresenter.h"
#include "form/FormView.h"

namespace nrf::form::test {

class TFakeView final : public IFormView {
public:
    // Every control in its design state: captions, the design's texts of
    // the edit fields and the design's checked buttons.
    TFakeView() {
        for (const TControlRow& row : MainForm().Controls)
            controls_[row.Id] = {&row, DesignText(row), DesignChecked(row), 0};
    }

    // The presenter whose events the view runs; none while it is null.
    void Attach(TFormPresenter* presenter) { presenter_ = presenter; }

    std::string Text(std::string_view id) const override { return At(id).Text; }
    void SetText(std::string_view id, const std::string& text) override {
        TControl& control = At(id);
        if (control.Text == text) return;
        control.Text = text;
        ++control.Changes;
        if (presenter_ != nullptr) presenter_->FieldChanged(id);
    }
    bool Checked(std::string_view id) const override { return At(id).Checked; }
    void SetChecked(std::string_view id, bool checked) override {
        TControl& control = At(id);
        if (checked && control.Row->Kind == TControlKind::RadioButton) {
            for (auto& [name, other] : controls_)
                if (other.Row->Kind == TControlKind::RadioButton && other.Row->Parent == control.Row->Parent)
                    other.Checked = false;
        }
        control.Checked = checked;
    }
    void Focus(std::string_view id) override { focus_ = std::string(id); }
    void SelectAll(std::string_view id) override { selected_ = std::string(id); }

    // The user: types the text key by key into the field after selecting
    // all it held (each key a change), or leaves the field for another one.
    void Type(std::string_view id, const std::string& text) {
        Focus(id);
        for (std::size_t i = 1; i <= text.size(); ++i) SetText(id, text.substr(0, i));
    }
    void Leave(std::string_view id) {
        if (presenter_ != nullptr) presenter_->FieldExited(id);
    }

    const std::string& Focused() const { return focus_; }
    const std::string& Selected() const { return selected_; }
    // How often the control's text was changed.
    int Changes(std::string_view id) const { return At(id).Changes; }
    int AllChanges() const {
        int changes = 0;
        for (const auto& [name, control] : controls_) changes += control.Changes;
        return changes;
    }

private:
    struct TControl {
        const TControlRow* Row = nullptr;
        std::string Text;
        bool Checked = false;
        int Changes = 0;
    };
    TControl& At(std::string_view id) { return const_cast<TControl&>(std::as_const(*this).At(id)); }
    const TControl& At(std::string_view id) const {
        const auto found = controls_.find(id);
        if (found == controls_.end()) throw std::out_of_range("no control " + std::string(id));
        return found->second;
    }

    std::map<std::string, TControl, std::less<>> controls_;
    TFormPresenter* presenter_ = nullptr;
    std::string focus_;
    std::string selected_;
};

}  // namespace nrf::form::test
