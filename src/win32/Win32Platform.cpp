#include "Win32Platform.h"

#include <commdlg.h>
#include <shellapi.h>
// commdlg.h's names for the ANSI or wide calls would rename IPlatform's.
#undef GetOpenFileName
#undef GetSaveFileName

#include "WideText.h"

namespace nrf::win32 {

namespace {

using nrf::form::TFileDialogSettings;

// Room for a long path; the dialog reports a longer one as an error.
constexpr std::size_t kPathRoom = 32768;

// Runs the settings' path check when the user accepts a path, while the
// dialog is still open: a refused path is reported over the dialog, which
// stays open for another.
UINT_PTR CALLBACK FileDialogHook(HWND hook, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_NOTIFY) return 0;
    const auto* notify = reinterpret_cast<const OFNOTIFYW*>(lParam);
    if (notify->hdr.code != CDN_FILEOK) return 0;
    const auto* settings = reinterpret_cast<const TFileDialogSettings*>(notify->lpOFN->lCustData);
    if (settings == nullptr || !settings->CheckPath) return 0;
    const std::string refusal = settings->CheckPath(Narrow(notify->lpOFN->lpstrFile));
    if (refusal.empty()) return 0;
    HWND dialog = ::GetParent(hook);
    ::MessageBoxW(dialog, Widen(refusal).c_str(), Widen(settings->Title).c_str(), MB_OK | MB_ICONWARNING);
    ::SetWindowLongPtrW(hook, DWLP_MSGRESULT, 1);
    return 1;
}

}  // namespace

std::wstring FilterText(const std::vector<std::string>& filters) {
    std::wstring text;
    for (const std::string& filter : filters) {
        std::string patterns = "*";
        const std::size_t open = filter.rfind('(');
        const std::size_t close = filter.rfind(')');
        if (open != std::string::npos && close != std::string::npos && close > open) {
            patterns = filter.substr(open + 1, close - open - 1);
            for (char& c : patterns)
                if (c == ' ') c = ';';
        }
        text += Widen(filter);
        text += L'\0';
        text += Widen(patterns);
        text += L'\0';
    }
    text += L'\0';
    return text;
}

void TWin32Platform::ShowError(const std::string& title, const std::string& text) {
    ::MessageBoxW(owner_, Widen(text).c_str(), Widen(title).c_str(), MB_OK | MB_ICONERROR);
}

std::optional<std::string> TWin32Platform::GetSaveFileName(const TFileDialogSettings& settings) {
    return RunFileDialog(settings, true);
}

std::optional<std::string> TWin32Platform::GetOpenFileName(const TFileDialogSettings& settings) {
    return RunFileDialog(settings, false);
}

std::optional<std::string> TWin32Platform::RunFileDialog(const TFileDialogSettings& settings, bool save) {
    const std::wstring filter = FilterText(settings.Filters);
    const std::wstring title = Widen(settings.Title);
    const std::wstring suffix = Widen(settings.DefaultSuffix);
    std::wstring path = Widen(settings.FileName);
    path.resize(kPathRoom, L'\0');

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner_;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = suffix.empty() ? nullptr : suffix.c_str();
    // No read-only box, resizable; no question before a file is replaced.
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
    if (settings.MustExist) dialog.Flags |= OFN_FILEMUSTEXIST;
    if (settings.CheckPath) {
        dialog.Flags |= OFN_ENABLEHOOK;
        dialog.lpfnHook = FileDialogHook;
        dialog.lCustData = reinterpret_cast<LPARAM>(&settings);
    }
    const BOOL chosen = save ? ::GetSaveFileNameW(&dialog) : ::GetOpenFileNameW(&dialog);
    if (!chosen) return std::nullopt;
    path.resize(path.find(L'\0'));
    return Narrow(path);
}

void TWin32Platform::OpenUrl(const std::string& url) {
    // The shell's answer is not looked at: no browser is no error.
    ::ShellExecuteW(nullptr, L"open", Widen(url).c_str(), L"", L"", SW_SHOWNORMAL);
}

void TWin32Platform::Quit() {
    ::PostQuitMessage(0);
}

}  // namespace nrf::win32
