#pragma once
// IPlatform on Windows: the message boxes (MessageBoxW with the stop
// icon), the common file dialogs (GetOpenFileNameW, GetSaveFileNameW) with
// the design's filters and the path check run before the dialog closes,
// the shell's "open" for the web address, and the end of the message loop.

#include <windows.h>

#include <string>
#include <vector>

#include "form/Platform.h"

namespace nrf::win32 {

class TWin32Platform final : public nrf::form::IPlatform {
public:
    // The window that owns the boxes and dialogs; none until it exists.
    void SetOwner(HWND owner) noexcept { owner_ = owner; }

    void ShowError(const std::string& title, const std::string& text) override;
    std::optional<std::string> GetSaveFileName(const nrf::form::TFileDialogSettings& settings) override;
    std::optional<std::string> GetOpenFileName(const nrf::form::TFileDialogSettings& settings) override;
    void OpenUrl(const std::string& url) override;
    void Quit() override;

private:
    std::optional<std::string> RunFileDialog(const nrf::form::TFileDialogSettings& settings, bool save);

    HWND owner_ = nullptr;
};

// The filter text of a common file dialog from name filters such as
// "nRF2401 Configuration (*.nrf)": each name, then its patterns (the text in
// its last parentheses, blanks turned into ";"), each ending in a NUL, and
// one NUL more at the end.
std::wstring FilterText(const std::vector<std::string>& filters);

}  // namespace nrf::win32
