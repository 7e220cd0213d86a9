#pragma once
// The desktop of a window whose boxes and dialogs the scenario answers: the
// presenter's IPlatform, for the runners that fake the modal windows (the
// presenter's and the Win32 window's; boxes there close at once, however
// the scenario closes them).

#include <string>

#include "Player.h"
#include "form/Platform.h"

namespace nrf::behaviour {

class TScriptedPlatform final : public nrf::form::IPlatform {
public:
    explicit TScriptedPlatform(TModals& modals) : modals_(modals) {}

    void ShowError(const std::string& title, const std::string& text) override { modals_.Box(title, text); }
    std::optional<std::string> GetSaveFileName(const nrf::form::TFileDialogSettings& settings) override {
        return Answer(modals_.Dialog(true, settings.FileName), settings);
    }
    std::optional<std::string> GetOpenFileName(const nrf::form::TFileDialogSettings& settings) override {
        return Answer(modals_.Dialog(false, settings.FileName), settings);
    }
    void OpenUrl(const std::string& url) override { Urls.push_back(url); }
    void Quit() override { ++Quits; }

    std::vector<std::string> Urls;
    int Quits = 0;

private:
    std::optional<std::string> Answer(std::optional<std::string> path,
                                      const nrf::form::TFileDialogSettings& settings) {
        if (path && settings.CheckPath) {
            const std::string refusal = settings.CheckPath(*path);
            if (!refusal.empty()) {
                modals_.Failures.push_back("the dialog refused " + *path + ": " + refusal);
                return std::nullopt;
            }
        }
        return path;
    }

    TModals& modals_;
};

}  // namespace nrf::behaviour
