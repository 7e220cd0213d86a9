// nrf2401_batch: nrf2401 run in process on every command of a list, so that
// the Linux and the Windows build can be compared on hundreds of commands
// (compare_platforms.sh) without starting a Windows program for each: under
// Wine every start costs more than half a second.
//
//   nrf2401_batch <commands> <result folder>
//
// <commands>: one command a line, its arguments separated by the byte 0x1F.
// For the Nth command (from 1) the folder gets N.out and N.err, the bytes of
// the two streams, and N.rc, the exit status and a line end. Standard input
// is empty. Exit status 0 when every command was run.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Nrf2401.h"

namespace {

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> args;
    if (line.empty()) return args;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find('\x1f', start);
        args.push_back(line.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // A separator at the end closes the last argument; it does not open one.
    if (args.back().empty() && line.back() == '\x1f') args.pop_back();
    return args;
}

bool Save(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.good();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: nrf2401_batch <commands> <result folder>\n";
        return 2;
    }
    std::ifstream commands(argv[1], std::ios::binary);
    if (!commands) {
        std::cerr << "nrf2401_batch: cannot read " << argv[1] << '\n';
        return 1;
    }
    const std::string folder = argv[2];
    std::string line;
    for (int n = 1; std::getline(commands, line); ++n) {
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        const int code = nrf::cli::RunNrf2401(Split(line), in, out, err);
        const std::string base = folder + "/" + std::to_string(n);
        if (!Save(base + ".out", out.str()) || !Save(base + ".err", err.str()) ||
            !Save(base + ".rc", std::to_string(code) + "\n")) {
            std::cerr << "nrf2401_batch: cannot write " << base << ".*\n";
            return 1;
        }
    }
    return 0;
}
