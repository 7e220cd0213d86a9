#pragma once
// IPlatform in a browser: the page's own boxes and file dialogs, which wait
// until the user closes them (the engine runs under Asyncify), and a new
// tab for a web address.

#include <optional>
#include <string>

#include "WebFiles.h"
#include "form/Platform.h"

namespace nrf::web {

// The file dialogs are the page's own: the save dialog names the download,
// the open dialog is the browser's file chooser, whose file is handed to
// the files before its name is.
class TWebPlatform final : public form::IPlatform {
public:
    explicit TWebPlatform(TWebFiles& files) : files_(files) {}

    void ShowError(const std::string& title, const std::string& text) override;
    std::optional<std::string> GetSaveFileName(const form::TFileDialogSettings& settings) override;
    std::optional<std::string> GetOpenFileName(const form::TFileDialogSettings& settings) override;
    void OpenUrl(const std::string& url) override;
    void Quit() override;

    // While a link is applied, its texts reach the boxes escaped.
    void EscapeBoxTexts(bool escaping) { escaping_ = escaping; }

private:
    TWebFiles& files_;
    bool escaping_ = false;
};

}  // namespace nrf::web
