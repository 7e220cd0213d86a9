#pragma once
// The nrf2401 command-line tool as a function, so that tests run it in
// process. Exit codes: 0 done, 1 invalid input, a failed check or an I/O
// error, 2 a usage error. Data goes to out, diagnostics to err.

#include <iosfwd>
#include <string>
#include <vector>

namespace nrf::cli {

// args without the program's name. "decode -" reads the word from in.
int RunNrf2401(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunNrf2401(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// argv as main gets it; argv[0] is skipped.
int RunNrf2401(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace nrf::cli
