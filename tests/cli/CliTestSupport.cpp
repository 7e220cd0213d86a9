/*
 * Runs the tool in the test's own process, with string streams in place of its input and outputs,
 * and supplies files for it to work on. A test keeps a TScratch alive while it uses paths built
 * with its operator/, because the destructor deletes the folder. Files are read and written in
 * binary, so line ends compare exactly on every platform.
 */
#include "CliTestSupport.h"

#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "cli/Nrf2401.h"
#ifdef _WIN32
#include "TempFolderWin32.h"
#endif

namespace nrf::clitest {

TRun Nrf2401(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int code = nrf::cli::RunNrf2401(args, in, out, err);
    return {code, out.str(), err.str()};
}

TScratch::TScratch() {
#ifdef _WIN32
    path_ = nrf::test::NewTempFolder("nrf2401-test-");
#else
    std::string pattern = (std::filesystem::temp_directory_path() / "nrf2401-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string that afterwards holds the
    // real path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
#endif
}

TScratch::~TScratch() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, as a destructor must not
    // let an exception out.
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

bool FileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

std::string CrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace nrf::clitest
