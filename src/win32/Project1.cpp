// nrf2401-config.exe: the program's entry on Windows. The common controls
// and the window, the presenter over it, a file named on the command line
// opened once the window shows, and the message loop until File > Exit or
// the window's close button.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "FormWindow.h"
#include "StartFile.h"
#include "VersionResource.h"
#include "WideText.h"
#include "Win32Platform.h"
#include "form/FormPresenter.h"

namespace {

std::vector<std::string> Arguments() {
    std::vector<std::string> args;
    int count = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (argv == nullptr) return args;
    for (int i = 1; i < count; ++i) args.push_back(nrf::win32::Narrow(argv[i]));
    ::LocalFree(argv);
    return args;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);

    nrf::win32::TWin32Platform platform;
    nrf::win32::TFormWindow window(instance);
    nrf::form::TFormPresenter presenter(window, platform, nrf::win32::OwnFileVersionText(), NRF_WEBSITE_URL);
    window.Attach(&presenter);
    platform.SetOwner(window.Handle());
    window.Show(showCommand);
    presenter.Start();
    if (const std::optional<std::string> file = nrf::win32::StartFile(Arguments())) presenter.OpenFile(*file);

    MSG msg{};
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (window.PreTranslate(msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
