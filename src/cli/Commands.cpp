/*
 * Holds the steps that commands share: taking in checked settings, writing text out and telling a
 * usage error.
 */
#include "cli/Commands.h"

#include <ostream>
#include <vector>

#include "cli/Diagnostics.h"
#include "text/TerminalText.h"

namespace nrf::cli {

std::optional<TInput> CheckedInput(const TSettingArgs& args, const TStreams& io) {
    TInput input(args, io.In);
    const std::vector<TProblem> problems = input.FieldProblems();
    for (const TProblem& p : problems) Write(io.Err, FindingLine(input.Finding(p)));
    // One problem is enough to withhold the input, whatever its severity.
    if (!problems.empty()) return std::nullopt;
    return input;
}

void Write(std::ostream& out, const std::string& text) {
    // Unformatted and with an explicit length, so a zero byte does not end the text.
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

int UsageError(std::ostream& err, const std::string& command, const std::string& message) {
    err << ToolMessageLine(TSeverity::Error, TerminalText(message)) << "Run '" << command
        << " --help' for more information.\n";
    return kUsage;
}

}  // namespace nrf::cli
