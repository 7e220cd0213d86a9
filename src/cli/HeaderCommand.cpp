// nrf2401 header [FILE] [SETTINGS...] [-o OUT] [--style classic|portable]
//                [--prefix NAME] [--source FILE.c] [--storage TOKENS]
//                [--no-buffers] [--driver]

#include <ostream>

#include "Version.h"
#include "cli/Commands.h"
#include "cli/Diagnostics.h"
#include "cli/HeaderTargets.h"
#include "files/AtomicFile.h"
#include "files/ConfigFile.h"
#include "files/FileErrors.h"
#include "files/IncludeFile.h"
#include "files/PortableHeader.h"
#include "text/TerminalText.h"
#include "word/ConfigWord.h"

namespace nrf::cli {

namespace {

// Where the settings came from, for the portable header's comment.
std::string Origin(const TSettingArgs& args) {
    // One option given is enough for the suffix: "radio.nrf and command-line options". With
    // neither file nor options the result is "the default settings".
    bool options = false;
    for (const auto& value : args.Values) options = options || value.has_value();
    std::string origin = args.File ? *args.File : "the default settings";
    return options ? origin + " and command-line options" : origin;
}

// The file's name without its folders, as the #include line of the source
// file names it: Windows separates folders with "\\" as well as "/", and
// "C:radio.h" is radio.h on drive C.
std::string BaseName(const std::string& path) {
#ifdef _WIN32
    const auto slash = path.find_last_of("/\\:");
#else
    const auto slash = path.rfind('/');
#endif
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int RunPortableHeader(const THeaderArgs& args, const TInput& input, const TStreams& io) {
    TPortableOptions options;
    options.Prefix = args.Prefix;
    options.Storage = args.Storage;
    options.NoBuffers = args.NoBuffers;
    options.Driver = args.Driver;
    options.SeparateSource = args.Source.has_value();
    options.HeaderName = BaseName(args.Output);
    options.SourceName = BaseName(args.Source.value_or(""));
    options.Origin = Origin(args.Settings);
    options.Version = NRF_RELEASE_STRING;  // as nrf2401 --version says it
    const TPortableHeader texts = PortableHeaderText(input.Settings(), options);
    if (args.Output == "-") {
        Write(io.Out, texts.Header);
        return kOk;
    }
    try {
        WritePortableHeader(args.Output, args.Source.value_or(""), texts);
    } catch (const EPortableWriteError& e) {
        io.Err << ToolMessageLine(TSeverity::Error, TerminalText(e.FileName()) + ": " + e.WithReason());
        return kFailed;
    }
    return kOk;
}

}  // namespace

// The order matters: the settings are checked first, then the targets, and only then does the
// style decide who writes. Both styles thus get the same refusals, and these apply before the
// first byte is written.
int RunHeader(const THeaderArgs& args, const TStreams& io) {
    const auto input = CheckedInput(args.Settings, io);
    if (!input) return kFailed;
    if (const auto refused = RefusedHeaderTarget(args)) {
        io.Err << ToolMessageLine(TSeverity::Error, TerminalText(*refused));
        return kFailed;
    }
    if (args.Style == "portable") return RunPortableHeader(args, *input, io);
    const TConfigWord word = BuildConfigWord(input->Settings());
    // Built once and used for printing, comparing and writing, so the three cannot differ.
    const std::string cCode = word.CArray + "\r\n";  // as the window's "C Code" box holds it
    if (args.Output == "-") {
        Write(io.Out, IncludeFileText(input->Settings(), cCode, word.ChannelByte));
        return kOk;
    }
    // A file that holds the text already keeps its time stamp: a build
    // that regenerates it recompiles nothing.
    std::string now;
    // ReadWholeFile's result tests false on success. A file that cannot be read, such as one that
    // does not exist yet, therefore counts as different and goes on to be written.
    if (!ReadWholeFile(args.Output, now, kMaxConfigurationFileSize) &&
        now == IncludeFileText(input->Settings(), cCode, word.ChannelByte)) {
        return kOk;
    }
    try {
        WriteIncludeFile(args.Output, input->Settings(), cCode, word.ChannelByte);
    } catch (const EInOutError& e) {
        // Only EInOutError becomes a message here; other exceptions reach the caller.
        io.Err << ToolMessageLine(TSeverity::Error, TerminalText(args.Output) + ": " + e.WithReason());
        return kFailed;
    }
    return kOk;
}

}  // namespace nrf::cli
