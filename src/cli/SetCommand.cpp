// nrf2401 set FILE [SETTINGS...] [-o OUT]

#include <optional>
#include <system_error>

#include "cli/Commands.h"
#include "cli/Diagnostics.h"
#include "files/ConfigFile.h"
#include "files/FileErrors.h"
#include "files/FileLock.h"

namespace nrf::cli {

// Changes settings of a configuration file as the window would after File >
// Open and before File > Save: the file's other sections, keys, comments and
// line ends stay as they are, and the new content replaces the file
// atomically. Settings that fail their field checks change nothing.
int RunSet(const TSetArgs& args, const TStreams& io) {
    // Read, changed and written back under the file's lock: a second set on
    // the file waits for this one, and neither loses the other's change.
    std::optional<TFileLock> lock;
    if (!args.Output && *args.Settings.File != "-") {
        lock.emplace(*args.Settings.File);
        if (lock->Busy()) throw EFileBusyError(*args.Settings.File);
    }
    const auto input = CheckedInput(args.Settings, io);
    if (!input) return kFailed;

    // Standard input goes back to standard output unless -o says otherwise.
    const std::string target = args.Output ? *args.Output : *args.Settings.File;
    std::string text;
    try {
        text = ConfigurationText(input->Settings(), input->FileText());
    } catch (const EConfigValueError&) {
        throw EIniWriteError(target == "-" ? std::string(kStdinName) : target,
                             std::make_error_code(std::errc::invalid_argument));
    }
    if (target == "-") {
        Write(io.Out, text);
    } else if (args.Output) {
        // Another file is replaced only when it is a configuration file.
        WriteConfigurationFile(target, text, TSaveOnto::ConfigurationFile);
    } else {
        WriteConfigurationFile(target, text);
    }
    return kOk;
}

}  // namespace nrf::cli
