#include "cli/Commands.h"

#include <istream>
#include <iterator>
#include <ostream>

#include "cli/Formats.h"
#include "files/ConfigFile.h"
#include "files/FileErrors.h"
#include "files/HeaderWord.h"
#include "files/IncludeFile.h"
#include "files/PortableHeader.h"
#include "word/ChipChecks.h"
#include "word/ConfigWord.h"
#include "word/WordDecode.h"

namespace nrf::cli {

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;

// The settings, or nothing after every field-check problem has been told.
std::optional<TInput> CheckedInput(const TSettingArgs& args, const TStreams& io) {
    TInput input(args);
    const std::vector<TProblem> problems = input.FieldProblems();
    for (const TProblem& p : problems) io.Err << "nrf2401: " << input.Describe(p) << '\n';
    if (!problems.empty()) return std::nullopt;
    return input;
}

void Write(std::ostream& out, const std::string& text) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

TSetting FromChip(TChipSetting s) {
    switch (s) {
        case TChipSetting::RXChannel1PayloadLength:
            return TSetting::Ch1Payload;
        case TChipSetting::RXChannel1Address:
            return TSetting::Ch1Address;
        case TChipSetting::RXChannel2PayloadLength:
            return TSetting::Ch2Payload;
        case TChipSetting::RXChannel2Address:
            return TSetting::Ch2Address;
        case TChipSetting::AddressWidth:
            return TSetting::AddressWidth;
        case TChipSetting::RFChannel:
            return TSetting::RFChannel;
        case TChipSetting::DataRate:
            return TSetting::Rate;
    }
    return TSetting::RFChannel;
}

}  // namespace

int RunWord(const TWordArgs& args, const TStreams& io) {
    const auto input = CheckedInput(args.Settings, io);
    if (!input) return kFailed;
    Write(io.Out, WordText(BuildConfigWord(input->Settings()), args.Format));
    return kOk;
}

namespace {

// Where the settings came from, for the portable header's comment.
std::string Origin(const TSettingArgs& args) {
    bool options = false;
    for (const auto& value : args.Values) options = options || value.has_value();
    std::string origin = args.File ? *args.File : "the default settings";
    return options ? origin + " and command-line options" : origin;
}

std::string BaseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int RunPortableHeader(const THeaderArgs& args, const TInput& input, const TStreams& io) {
    TPortableOptions options;
    options.Prefix = args.Prefix;
    options.SeparateSource = args.Source.has_value();
    options.HeaderName = BaseName(args.Output);
    options.SourceName = BaseName(args.Source.value_or(""));
    options.Origin = Origin(args.Settings);
    options.Version = NRF_VERSION_STRING;
    const TPortableHeader texts = PortableHeaderText(input.Settings(), options);
    if (args.Output == "-") {
        Write(io.Out, texts.Header);
        return kOk;
    }
    try {
        WritePortableHeader(args.Output, args.Source.value_or(""), texts);
    } catch (const EPortableWriteError& e) {
        io.Err << "nrf2401: " << e.FileName() << ": " << e.what() << '\n';
        return kFailed;
    }
    return kOk;
}

}  // namespace

int RunHeader(const THeaderArgs& args, const TStreams& io) {
    const auto input = CheckedInput(args.Settings, io);
    if (!input) return kFailed;
    if (args.Style == "portable") return RunPortableHeader(args, *input, io);
    const TConfigWord word = BuildConfigWord(input->Settings());
    const std::string cCode = word.CArray + "\r\n";  // as the window's "C Code" box holds it
    if (args.Output == "-") {
        Write(io.Out, IncludeFileText(input->Settings(), cCode, word.ChannelByte));
        return kOk;
    }
    try {
        WriteIncludeFile(args.Output, input->Settings(), cCode, word.ChannelByte);
    } catch (const EInOutError& e) {
        io.Err << "nrf2401: " << args.Output << ": " << e.what() << '\n';
        return kFailed;
    }
    return kOk;
}

int RunDecode(const TDecodeArgs& args, const TStreams& io) {
    std::string text;
    if (args.Word.size() == 1 && args.Word.front() == "-") {
        text.assign(std::istreambuf_iterator<char>(io.In), std::istreambuf_iterator<char>());
    } else {
        for (const std::string& part : args.Word) text += (text.empty() ? "" : " ") + part;
    }

    TWordBytes bytes;
    try {
        if (args.Word.size() == 1 && IsCFileName(args.Word.front())) {
            bytes = ReadConfigurationArray(args.Word.front());
        } else {
            bytes = ParseWordText(text);
        }
    } catch (const EWordTextError& e) {
        io.Err << "nrf2401: not a configuration word: " << e.what() << '\n';
        return kFailed;
    }
    const TDecodedWord decoded = DecodeConfigWord(bytes);

    if (args.Format == "json") {
        Write(io.Out, DecodeJson(bytes, decoded));
    } else if (args.Format == "table") {
        Write(io.Out, DecodeTable(bytes, decoded));
    } else if (args.Output && *args.Output != "-") {
        SaveConfiguration(decoded.Settings, *args.Output);
    } else {
        Write(io.Out, NewConfigFileText(decoded.Settings));
    }
    for (const TDecodeFinding& f : decoded.Findings) {
        io.Err << "nrf2401: " << WordFieldSetting(f.Field) << ": " << f.Message << '\n';
    }
    return decoded.Findings.empty() ? kOk : kFailed;
}

int RunCheck(const TCheckArgs& args, const TStreams& io) {
    const TInput input(args.Settings);
    int errors = 0;
    int warnings = 0;
    for (const TProblem& p : input.FieldProblems()) {
        io.Out << "error: " << input.Describe(p) << '\n';
        ++errors;
    }
    for (const TChipFinding& f : CheckChipRules(input.Settings())) {
        const TSetting setting = FromChip(f.Setting);
        const bool error = f.Severity == TChipSeverity::Error;
        io.Out << (error ? "error: " : "warning: ") << input.Where(setting) << ": '" << input.Value(setting)
               << "' " << f.Message << '\n';
        ++(error ? errors : warnings);
    }
    return errors > 0 || (args.Strict && warnings > 0) ? kFailed : kOk;
}

int RunNew(const TNewArgs& args, const TStreams& io) {
    const auto input = CheckedInput(args.Settings, io);
    if (!input) return kFailed;
    if (args.Output == "-") {
        Write(io.Out, NewConfigFileText(input->Settings()));
    } else {
        SaveConfiguration(input->Settings(), args.Output);
    }
    return kOk;
}

}  // namespace nrf::cli
