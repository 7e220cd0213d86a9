#pragma once
// What the presenter asks of a rendered window: its controls' texts and
// checked states by their ids (the description's), and the keyboard focus.
// A toolkit's window implements it; the tests put a fake in its place.
//
// Field texts are the core's 8-bit texts, one byte for each character.

#include <string>
#include <string_view>

namespace nrf::form {

class IFormView {
public:
    virtual ~IFormView() = default;

    // An edit field's, memo's or label's text; a memo's lines each end in
    // CR LF.
    virtual std::string Text(std::string_view id) const = 0;
    // Setting the text a field already holds does nothing at all. Any other
    // text goes in whole, whatever the typed limit, and the field's change
    // event (TFormPresenter::FieldChanged) runs at once, inside the call,
    // exactly once. A memo takes the text as its lines.
    virtual void SetText(std::string_view id, const std::string& text) = 0;

    // A radio button's or check box's state. Checking a radio button
    // unchecks the others of its group box.
    virtual bool Checked(std::string_view id) const = 0;
    virtual void SetChecked(std::string_view id, bool checked) = 0;

    // Moves the keyboard focus to the control; runs no focus-left event.
    virtual void Focus(std::string_view id) = 0;
    // Selects an edit field's whole text, so that typing replaces it.
    virtual void SelectAll(std::string_view id) = 0;
};

}  // namespace nrf::form
