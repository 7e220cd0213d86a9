#pragma once
// Everything the window asks of the desktop that would block or leave the
// program: message boxes, file dialogs, the web browser, the end of the
// event loop. Tests put a fake in its place that answers at once.
//
// Texts are UTF-8; paths are the file system's bytes, as the core's file
// functions take them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nrf::form {

// Asked by a file dialog when the user accepts a path: why the path cannot
// be taken, which the dialog shows while it stays open, or an empty text to
// take it.
using TPathCheck = std::function<std::string(const std::string& path)>;

// How a file dialog is set up; Filters are name filters such as
// "nRF2401 Configuration (*.nrf)", the first one selected.
struct TFileDialogSettings {
    std::string Title;
    std::vector<std::string> Filters;
    std::string DefaultSuffix;  // without the dot; empty for none
    std::string FileName;       // proposed name; empty for none
    bool MustExist = false;
    TPathCheck CheckPath;  // none: every path is taken
};

class IPlatform {
public:
    virtual ~IPlatform() = default;

    // A modal box with the stop icon and one OK button; returns once closed.
    virtual void ShowError(const std::string& title, const std::string& text) = 0;

    // The chosen path, or nothing when the user cancels. A path that the
    // settings' CheckPath refuses is not taken: the dialog shows the reason
    // and stays open.
    virtual std::optional<std::string> GetSaveFileName(const TFileDialogSettings& settings) = 0;
    virtual std::optional<std::string> GetOpenFileName(const TFileDialogSettings& settings) = 0;

    // Hands the address to the default browser; failures are not reported.
    virtual void OpenUrl(const std::string& url) = 0;

    // Ends the event loop once the event being handled is done.
    virtual void Quit() = 0;
};

}  // namespace nrf::form
