/*
 * Reads and writes whole files in binary mode, so line endings stay byte for byte, and builds CR
 * LF text to compare them with.
 */
#include "TestSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace nrf::test {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in.good()) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.good()) throw std::runtime_error("cannot write " + path);
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    // symlink_status looks at the link itself, not its target. Errors do not throw: an unknown
    // status counts as not existing.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::string CrLfLines(std::initializer_list<std::string_view> lines) {
    std::string out;
    // The last line gets an ending too: "a", "b" give "a\r\nb\r\n", and an empty list gives an
    // empty string.
    for (std::string_view line : lines) out.append(line).append("\r\n");
    return out;
}

std::string CrLfLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out.append(line).append("\r\n");
    return out;
}

}  // namespace nrf::test
