// The program's entry: the application object, the one window, the loop.

#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "Application.h"
#include "QtPlatform.h"
#include "StartArgs.h"
#include "Unit1.h"
#include "text/HelpLayout.h"

namespace {

// Without a display Qt aborts with a terse message; say what to do instead.
bool HasDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

QStringList RawArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QFile::decodeName(argv[i]);
    return arguments;
}

// --help and --version: a write that fails (a closed pipe, a full disk) is
// an error, not a silent success.
int Print(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    if (std::fputs(bytes.constData(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fputs("nrf2401-config: cannot write to standard output\n", stderr);
        return 1;
    }
    return 0;
}

void PrintError(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stderr);
}

// Answers --help, --version and usage errors; -1 to go on with the window.
int Answer(const nrf::ui::TStartArgs& args) {
    using TAction = nrf::ui::TStartArgs::TAction;
    switch (args.Action) {
        case TAction::Help:
            return Print(nrf::ui::StartHelpText(nrf::help::HelpWidth(true)));
        case TAction::Version:
            return Print(nrf::ui::StartVersionText());
        case TAction::UsageError:
            PrintError(nrf::ui::UsageErrorText(args));
            return 2;
        case TAction::Run:
            break;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    // Before the application object: it needs a display, these do not.
    const int early =
        Answer(nrf::ui::ParseStartArgs(RawArguments(argc, argv), nrf::ui::TQtOptions::NotTakenYet));
    if (early >= 0) return early;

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

    // Qt has taken its own options out of argv now.
    const nrf::ui::TStartArgs args =
        nrf::ui::ParseStartArgs(RawArguments(argc, argv), nrf::ui::TQtOptions::Taken);
    const int answered = Answer(args);
    if (answered >= 0) return answered;
    PrintError(nrf::ui::IgnoredFilesText(args));

    nrf::ui::TQtPlatform platform;
    app.SetPlatform(&platform);
    nrf::ui::TForm1 form(platform);
    form.show();
    if (!args.File.isEmpty()) form.OpenConfigurationLater(args.File);
    const int result = QApplication::exec();
    app.SetPlatform(nullptr);
    return result;
}
