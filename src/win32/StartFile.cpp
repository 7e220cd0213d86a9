/*
 * Picks the file to open from the arguments, stopping at the first name.
 */
#include "StartFile.h"

namespace nrf::win32 {

std::optional<std::string> StartFile(const std::vector<std::string>& args) {
    bool options = true;
    for (const std::string& arg : args) {
        if (options && arg == "--") {
            options = false;
            continue;
        }
        // Options are skipped unread; after "--" even "-a.nrf" is a name.
        if (options && arg.size() > 1 && arg[0] == '-') continue;
        return arg;
    }
    return std::nullopt;
}

}  // namespace nrf::win32
