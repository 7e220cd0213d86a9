// The program's entry: the application object, the one window, the loop.

#include <cstdio>
#include <cstdlib>

#include "Application.h"
#include "QtPlatform.h"
#include "Unit1.h"

namespace {

// Without a display Qt aborts with a terse message; say what to do instead.
bool HasDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::fputs(
            "nrf2401-config: no display found (DISPLAY and WAYLAND_DISPLAY are not set).\n"
            "Start it from a desktop session, or under a virtual display: xvfb-run nrf2401-config\n",
            stderr);
        return 1;
    }
    nrf::ui::TApplication app(argc, argv);
    // No display name: Qt would append it to every window title.
    QCoreApplication::setApplicationName(QStringLiteral("nrf2401-config"));
    QGuiApplication::setDesktopFileName(QStringLiteral("nrf2401-config"));

    nrf::ui::TQtPlatform platform;
    app.SetPlatform(&platform);
    nrf::ui::TForm1 form(platform);
    form.show();
    const int result = QApplication::exec();
    app.SetPlatform(nullptr);
    return result;
}
