// nrf2401 decode WORD...|-|FILE.h [--format nrf|json|table] [-o FILE.nrf]

#include <ostream>
#include <vector>

#include "cli/Commands.h"
#include "cli/Diagnostics.h"
#include "cli/WordInput.h"
#include "files/ConfigFile.h"
#include "files/HeaderWord.h"
#include "formats/DecodeFormats.h"
#include "text/TerminalText.h"
#include "word/ConfigWord.h"
#include "word/SettingTable.h"
#include "word/WordDecode.h"

namespace nrf::cli {

// Reads the word from standard input, a C file or the arguments, decodes it and writes the
// settings to the output stream, while notes and findings go to the error stream, so a pipe
// receives nothing but the settings. An EWordTextError ends in kFailed here; other exceptions pass
// to the caller.
int RunDecode(const TDecodeArgs& args, const TStreams& io) {
    // Checked before the word is read, so a wrong combination consumes no input. It refuses
    // "--output -" with json or table as well.
    if (args.Output && args.Format != "nrf")
        return UsageError(io.Err, "nrf2401 decode",
                          "--output writes a configuration file and needs --format nrf");

    // The 14-byte form keeps DATA2_W from the defaults.
    const TWordBytes base = WordBytes(BuildConfigWord(TRadioSettings{}));
    constexpr std::string_view kBaseName = "the defaults";
    std::string text;
    TWordForm form;
    try {
        if (args.Word.size() == 1 && args.Word.front() == "-") {
            form = ParseWordForms(ReadWordText(io.In), base, kBaseName);
        } else if (args.Word.size() == 1 && IsCFileName(args.Word.front())) {
            form = ReadConfigurationArrayForm(args.Word.front(), base, kBaseName);
        } else {
            // A word the shell split into several arguments is joined again with single blanks:
            // 8E, 08 and 1C become "8E 08 1C".
            for (const std::string& part : args.Word) text += (text.empty() ? "" : " ") + part;
            form = ParseWordForms(text, base, kBaseName);
        }
    } catch (const EWordTextError& e) {
        io.Err << ToolMessageLine(TSeverity::Error, "not a configuration word: " + TerminalText(e.what()));
        return kFailed;
    }
    const TWordBytes& bytes = form.Bytes;
    const TDecodedWord decoded = DecodeConfigWord(bytes);
    if (!form.Note.empty()) io.Err << ToolMessageLine(TSeverity::Note, form.Note);

    if (args.Format == "json") {
        Write(io.Out, formats::DecodeJson(bytes, decoded, &form));
    } else if (args.Format == "table") {
        Write(io.Out, formats::DecodeTable(bytes, decoded, &form));
    } else if (args.Output && *args.Output != "-") {
        // Onto an existing configuration file its other keys stay; any
        // other file is left alone.
        SaveConfiguration(decoded.Settings, *args.Output, TSaveOnto::ConfigurationFile);
    } else {
        Write(io.Out, ConfigurationText(decoded.Settings));
    }
    for (const TDecodeFinding& f : decoded.Findings) {
        Write(io.Err, FindingLine({TSeverity::Error, f.Field, {}, std::to_string(f.Raw), f.Message}));
    }
    // Findings fail the command only after the settings have been written, so the output is there
    // even when the exit status reports an error.
    return decoded.Findings.empty() ? kOk : kFailed;
}

}  // namespace nrf::cli
