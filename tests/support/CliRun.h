#pragma once
// Running nrf2401 in process. For tests that link nrfcli.

#include <sstream>
#include <string>
#include <vector>

#include "cli/Nrf2401.h"

namespace nrf::test {

struct TRun {
    int Code;
    std::string Out;
    std::string Err;
};

// nrf2401 with these arguments (no program name); input feeds "decode -".
inline TRun Nrf2401(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int code = nrf::cli::RunNrf2401(args, in, out, err);
    return {code, out.str(), err.str()};
}

// What nrf2401 adds after a file error whose text stands for several
// failures: the system's reason in parentheses, " (is a directory)". The
// Windows build, whose error codes are the texts' own, adds none.
inline std::string SystemReason(const std::string& words) {
#ifdef _WIN32
    (void)words;
    return "";
#else
    return " (" + words + ")";
#endif
}

}  // namespace nrf::test
