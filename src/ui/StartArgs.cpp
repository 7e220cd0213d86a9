/*
 * Turns a command line into one action with its file names, and composes the texts that answer it.
 * The parser keeps no state between calls, since main runs it twice: first on the raw arguments,
 * then on what Qt leaves of them. Whatever the user typed passes through one escaping step before
 * it goes into a message for standard error.
 */
#include "StartArgs.h"

#include "AppInfo.h"
#include "text/HelpLayout.h"
#include "text/TerminalText.h"

namespace nrf::ui {

namespace {

const QString kProgram = QStringLiteral("nrf2401-config");

// An argument as standard error may show it: escaped by nrf2401's rule, so
// that no argument moves the cursor, retitles the terminal or forges a line.
QString Shown(const QString& text) {
    return QString::fromStdString(nrf::TerminalText(text.toStdString()));
}

}  // namespace

TStartArgs ParseStartArgs(const QStringList& arguments, TQtOptions qtOptions) {
    TStartArgs result;
    bool options = true;
    QStringList files;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // Only the first -- is swallowed. A second one finds options false and is kept as a file
        // name, as is -x after it.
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
            // In the raw pass the value in "-platform offscreen a.nrf" is taken for the file,
            // which has no effect because main uses that pass only to answer --help and --version.
            // Once an error is recorded Action is no longer Run, so the first unknown option is
            // the one reported.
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

QString StartHelpText(std::size_t width) {
    const help::THelpPage page{
        "nrf2401-config [OPTIONS] [FILE.nrf]",
        "Builds the configuration word of the nRF2401 radio transceiver in a window, writes the C include "
        "file for the firmware, saves and opens .nrf files.",
        {{"Arguments",
          {{"FILE.nrf", "Open this configuration file at start, as File > Open configuration ... does"}}},
         {"Options",
          {{"-h, --help", "Print this help and exit"}, {"    --version", "Print the version and exit"}}}},
        {"Qt's own options (-platform, -style, ...) are taken as well. The window needs a desktop session; "
         "--help and --version do not.",
         "The command-line tool nrf2401 does the same work without a window.",
         "See also nrf2401-config(1) and nrf2401(1)."}};
    return QString::fromStdString(help::HelpText(page, width));
}

QString StartVersionText() {
    const QString version = VersionLabelText();
    return version.isEmpty() ? kProgram + u'\n' : kProgram + u' ' + version + u'\n';
}

QString UsageErrorText(const TStartArgs& args) {
    return kProgram + QStringLiteral(": ") + Shown(args.Error) + QStringLiteral("\nRun '") + kProgram +
           QStringLiteral(" --help' for more information.\n");
}

QString IgnoredFilesText(const TStartArgs& args) {
    if (args.Ignored.isEmpty()) return {};
    QStringList ignored;
    for (const QString& file : args.Ignored) ignored << Shown(file);
    // The two-argument arg fills both places in one pass, so a %2 inside the first file's name
    // stays as typed.
    return kProgram + QStringLiteral(": opens one file at a time; opening %1, ignoring %2\n")
                          .arg(Shown(args.File), ignored.join(QStringLiteral(", ")));
}

}  // namespace nrf::ui
