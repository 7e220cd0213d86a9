// nrf2401 header [FILE] [SETTINGS...] [-o OUT]

#include <ostream>

#include "cli/Commands.h"
#include "cli/TerminalText.h"
#include "files/FileErrors.h"
#include "files/IncludeFile.h"
#include "word/ConfigWord.h"

namespace nrf::cli {

int RunHeader(const THeaderArgs& args, const TStreams& io) {
    const auto input = CheckedInput(args.Settings, io);
    if (!input) return kFailed;
    const TConfigWord word = BuildConfigWord(input->Settings());
    const std::string cCode = word.CArray + "\r\n";  // as the window's "C Code" box holds it
    if (args.Output == "-") {
        Write(io.Out, IncludeFileText(input->Settings(), cCode, word.ChannelByte));
        return kOk;
    }
    try {
        WriteIncludeFile(args.Output, input->Settings(), cCode, word.ChannelByte);
    } catch (const EInOutError& e) {
        io.Err << "nrf2401: " << TerminalText(args.Output) << ": " << e.what() << '\n';
        return kFailed;
    }
    return kOk;
}

}  // namespace nrf::cli
