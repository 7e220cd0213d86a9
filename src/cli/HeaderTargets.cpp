/*
 * Collects the files the header command would write and returns a reason for the first one that
 * must not be overwritten. "-" is no file and is left out.
 */
#include "cli/HeaderTargets.h"

#include <vector>

#include "files/AtomicFile.h"
#include "files/ConfigFile.h"
#include "files/SameFile.h"

namespace nrf::cli {

namespace {

// A file that cannot be read counts as no configuration file, so a new target passes.
bool IsConfigurationFile(const std::string& path) {
    std::string text;
    return !ReadWholeFile(path, text, kMaxConfigurationFileSize) && IsConfigurationText(text);
}

}  // namespace

std::optional<std::string> RefusedHeaderTarget(const THeaderArgs& args) {
    std::vector<std::string> targets;
    if (args.Output != "-") targets.push_back(args.Output);
    if (args.Source) targets.push_back(*args.Source);
    const std::optional<std::string>& input = args.Settings.File;
    for (const std::string& target : targets) {
        // Tested first, because the input would usually match the next test too and get its vaguer
        // message.
        if (input && *input != "-" && IsSameFile(*input, target))
            return target + " is the configuration file the header is made from; nothing written";
        if (IsConfigurationFile(target)) return target + " is an nRF2401 configuration file; nothing written";
    }
    return std::nullopt;
}

}  // namespace nrf::cli
