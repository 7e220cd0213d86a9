// nrf2401 word [FILE] [SETTINGS...] [--format hex|c|bits|json]

#include "cli/Commands.h"
#include "formats/WordFormats.h"
#include "word/ConfigWord.h"

namespace nrf::cli {

int RunWord(const TWordArgs& args, const TStreams& io) {
    const auto input = CheckedInput(args.Settings, io);
    if (!input) return kFailed;
    Write(io.Out, formats::WordText(BuildConfigWord(input->Settings()), args.Format));
    return kOk;
}

}  // namespace nrf::cli
