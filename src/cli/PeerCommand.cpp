// nrf2401 peer [FILE.nrf|-|FILE.h|WORD...] --chip CHIP [--role tx|rx] [--channel 1|2]
//              [SETTINGS...] [--format text|json|c] [--prefix NAME]

#include <ostream>
#include <sstream>

#include "Version.h"
#include "cli/Commands.h"
#include "cli/Diagnostics.h"
#include "files/ConfigFile.h"
#include "files/HeaderWord.h"
#include "formats/PeerFormats.h"
#include "text/TerminalText.h"
#include "word/ConfigWord.h"
#include "word/Peer.h"

namespace nrf::cli {

namespace {

bool EndsWithNrf(const std::string& name) {
    if (name.size() < 4) return false;
    std::string end = name.substr(name.size() - 4);
    for (char& c : end) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return end == ".nrf";
}

bool AnyOption(const TSettingArgs& settings) {
    for (const auto& value : settings.Values) {
        if (value) return true;
    }
    return false;
}

// The word of settings read as the other commands read them, or nothing
// after the field checks have told their problems.
std::optional<TWordBytes> SettingsWord(const TSettingArgs& settings, std::istream& in, const TStreams& io) {
    const TStreams from{in, io.Out, io.Err};
    const auto input = CheckedInput(settings, from);
    if (!input) return std::nullopt;
    return WordBytes(BuildConfigWord(input->Settings()));
}

struct TSource {
    std::optional<TWordBytes> Word;  // none: a message has been written
    std::string Origin;
};

TSource ReadSource(const TPeerArgs& args, const TStreams& io) {
    const bool options = AnyOption(args.Settings);
    const std::string more = options ? " and command-line options" : "";
    TSettingArgs settings = args.Settings;
    if (args.Source.empty()) return {SettingsWord(settings, io.In, io), "the default settings" + more};
    const std::string& first = args.Source.front();
    if (args.Source.size() == 1 && (first == "-" || EndsWithNrf(first))) {
        settings.File = first;
        return {SettingsWord(settings, io.In, io), (first == "-" ? "standard input" : first) + more};
    }
    TWordBytes bytes;
    try {
        if (args.Source.size() == 1 && IsCFileName(first)) {
            bytes = ReadConfigurationArray(first);
        } else {
            std::string text;
            for (const std::string& part : args.Source) text += (text.empty() ? "" : " ") + part;
            bytes = ParseWordText(text);
        }
    } catch (const EWordTextError& e) {
        io.Err << ToolMessageLine(TSeverity::Error, "not a configuration word: " + TerminalText(e.what()));
        return {std::nullopt, {}};
    }
    const std::string origin = IsCFileName(first) && args.Source.size() == 1 ? first : "the word";
    // A word alone goes to the other side bit for bit, even one the window
    // cannot produce; options change its settings, so it must have some.
    if (!options) return {bytes, origin};
    const TDecodedWord decoded = DecodeConfigWord(bytes);
    if (!decoded.Findings.empty()) {
        for (const TDecodeFinding& f : decoded.Findings) {
            Write(io.Err, FindingLine({TSeverity::Error, f.Field, {}, std::to_string(f.Raw), f.Message}));
        }
        io.Err << ToolMessageLine(TSeverity::Error,
                                  "the word has bits no settings give, so options cannot change them");
        return {std::nullopt, {}};
    }
    std::istringstream text(ConfigurationText(decoded.Settings));
    settings.File = "-";
    return {SettingsWord(settings, text, io), origin + more};
}

TPeerChip ChipNamed(const std::string& word) {
    for (const TPeerChipName& name : kPeerChips) {
        if (name.Word == word) return name.Chip;
    }
    return TPeerChip::Nrf24l01p;  // the option's check lets no other word through
}

}  // namespace

int RunPeer(const TPeerArgs& args, const TStreams& io) {
    const TSource source = ReadSource(args, io);
    if (!source.Word) return kFailed;
    TPeerRequest request;
    request.Chip = ChipNamed(args.Chip);
    if (args.Role) request.Role = *args.Role == "rx" ? TPeerRole::Rx : TPeerRole::Tx;
    if (args.Channel) request.Channel = *args.Channel == "2" ? 2 : 1;
    const TPeerSettings peer = PeerSettings(*source.Word, request);
    const formats::TPeerOutput output{peer, *source.Word, source.Origin, NRF_VERSION_STRING, args.Prefix};
    // The notices are the core's own texts, with nothing of the input in them.
    for (const TPeerNotice& n : peer.Refusals)
        io.Err << ToolMessageLine(TSeverity::Error, formats::PeerNoticeText(n));
    for (const TPeerNotice& n : peer.Warnings)
        io.Err << ToolMessageLine(TSeverity::Warning, formats::PeerNoticeText(n));
    // A refused word gets nothing written, in any form.
    if (peer.Refused()) return kFailed;
    Write(io.Out, args.Format == "json" ? formats::PeerJson(output)
                  : args.Format == "c"  ? formats::PeerHeader(output)
                                        : formats::PeerText(output));
    return kOk;
}

}  // namespace nrf::cli
