// The window on Windows as nrf2401-config.exe starts it - the controls, the
// presenter, the first field focused, the version label - shown, painted
// once and closed.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include "FormWindow.h"
#include "Win32Platform.h"
#include "form/FormPresenter.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    nrf::win32::TWin32Platform platform;
    nrf::win32::TFormWindow window(instance);
    nrf::form::TFormPresenter presenter(window, platform, "1.0.0.0", "https://example.org/");
    window.Attach(&presenter);
    platform.SetOwner(window.Handle());
    window.Show(showCommand);
    presenter.Start();
    // UpdateWindow in Show has painted the window and its controls; what
    // Start changed is painted now.
    ::RedrawWindow(window.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return 0;
}
