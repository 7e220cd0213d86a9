#pragma once
// The page's controls as the presenter's view: each control is the element
// whose id is the control's, reached through the functions of the page's
// script (shell.html). Field texts cross as bytes with their length, one
// for each character (Latin-1), as the core holds them.

#include <string>
#include <string_view>

#include "form/FormView.h"

namespace nrf::form {
class TFormPresenter;
}

namespace nrf::web {

class TWebView final : public form::IFormView {
public:
    // Receives the change events that SetText runs.
    void Bind(form::TFormPresenter& presenter) { presenter_ = &presenter; }

    std::string Text(std::string_view id) const override;
    void SetText(std::string_view id, const std::string& text) override;
    bool Checked(std::string_view id) const override;
    void SetChecked(std::string_view id, bool checked) override;
    void Focus(std::string_view id) override;
    void SelectAll(std::string_view id) override;

private:
    form::TFormPresenter* presenter_ = nullptr;
};

}  // namespace nrf::web
