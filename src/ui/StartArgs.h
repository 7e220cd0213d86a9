#pragma once
// The window's command line: a configuration file to open at start, and
// --help and --version, which are answered before the application object
// exists, because creating it needs a display.

#include <QString>
#include <QStringList>
#include <cstddef>

namespace nrf::ui {

struct TStartArgs {
    enum class TAction { Run, Help, Version, UsageError };

    TAction Action = TAction::Run;
    QString File;         // opened at start; empty for none
    QStringList Ignored;  // further files, left unopened
    QString Error;        // with UsageError: what was wrong
};

// Which arguments are judged.
enum class TQtOptions {
    // The raw command line: Qt has not taken its options (-platform, -style,
    // ...) out yet, so an unknown option may be Qt's and is passed over.
    NotTakenYet,
    // What Qt has left (QCoreApplication::arguments()): an unknown option is
    // a usage error.
    Taken,
};

// arguments: the program's name first, as in argv. "--" ends the options;
// "-" alone is a file name. The first of --help and --version wins.
TStartArgs ParseStartArgs(const QStringList& arguments, TQtOptions qtOptions);

// Texts for standard output and standard error, each ending in a line end.
// The help in nrf2401's layout, wrapped to width (help::HelpWidth).
QString StartHelpText(std::size_t width);
QString StartVersionText();
QString UsageErrorText(const TStartArgs& args);
// Empty when no file was left unopened.
QString IgnoredFilesText(const TStartArgs& args);

}  // namespace nrf::ui
