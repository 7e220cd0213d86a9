#pragma once
// The load targets' scratch files: a private folder, on tmpfs when there is
// one (a save flushes its file, which is slow on a disk), removed at exit.

#include <stdlib.h>  // mkdtemp
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace nrf::fuzz {

inline const std::string& WorkFolder() {
    static const std::string folder = [] {
        std::string templ =
            access("/dev/shm", W_OK) == 0 ? "/dev/shm/nrf-fuzz-XXXXXX" : "/tmp/nrf-fuzz-XXXXXX";
        if (!mkdtemp(templ.data())) std::abort();
        // Cleaned up at exit from a plain copy: the string is gone by then.
        static char copy[64];
        templ.copy(copy, sizeof copy - 1);
        std::atexit([] {
            for (const char* name : {"/input.nrf", "/saved.nrf"}) unlink((std::string(copy) + name).c_str());
            rmdir(copy);
        });
        return templ;
    }();
    return folder;
}

inline void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
}

}  // namespace nrf::fuzz
