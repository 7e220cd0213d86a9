#include "StartArgs.h"

#include "AppInfo.h"

namespace nrf::ui {

namespace {

const QString kProgram = QStringLiteral("nrf2401-config");

}  // namespace

TStartArgs ParseStartArgs(const QStringList& arguments, TQtOptions qtOptions) {
    TStartArgs result;
    bool options = true;
    QStringList files;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (options && arg == u"--") {
            options = false;
            continue;
        }
        if (options && arg.startsWith(u'-') && arg != u"-") {
            if (arg == u"-h" || arg == u"--help") {
                result.Action = TStartArgs::TAction::Help;
                return result;
            }
            if (arg == u"--version") {
                result.Action = TStartArgs::TAction::Version;
                return result;
            }
            if (qtOptions == TQtOptions::Taken && result.Action == TStartArgs::TAction::Run) {
                // Keep looking: a later --help still answers.
                result.Action = TStartArgs::TAction::UsageError;
                result.Error = QStringLiteral("unknown option '%1'").arg(arg);
            }
            continue;
        }
        files << arg;
    }
    if (!files.isEmpty()) {
        result.File = files.takeFirst();
        result.Ignored = files;
    }
    return result;
}

QString StartHelpText() {
    return QStringLiteral(
        "Usage: nrf2401-config [OPTION]... [FILE.nrf]\n"
        "Builds the configuration word of the nRF2401 radio transceiver in a window,\n"
        "writes the C include file for the firmware, saves and opens .nrf files.\n"
        "\n"
        "  FILE.nrf       open this configuration file at start, as\n"
        "                 File > Open configuration ... does\n"
        "  -h, --help     show this help and exit\n"
        "      --version  show the version and exit\n"
        "\n"
        "Qt's own options (-platform, -style, ...) are taken as well. The window\n"
        "needs a desktop session; --help and --version do not.\n"
        "The command-line tool nrf2401 does the same work without a window.\n"
        "See nrf2401-config(1) and nrf2401(1).\n");
}

QString StartVersionText() {
    const QString version = VersionLabelText();
    return version.isEmpty() ? kProgram + u'\n' : kProgram + u' ' + version + u'\n';
}

QString UsageErrorText(const TStartArgs& args) {
    return kProgram + QStringLiteral(": ") + args.Error + QStringLiteral("\nRun '") + kProgram +
           QStringLiteral(" --help' for more information.\n");
}

QString IgnoredFilesText(const TStartArgs& args) {
    if (args.Ignored.isEmpty()) return {};
    return kProgram + QStringLiteral(": opens one file at a time; opening %1, ignoring %2\n")
                          .arg(args.File, args.Ignored.join(QStringLiteral(", ")));
}

}  // namespace nrf::ui
