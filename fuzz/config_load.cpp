// Loading a configuration file made of arbitrary bytes must not crash, and
// a file saved from what was loaded must load back to the same settings
// (numbers by value, since a save writes them in plain decimal).

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "files/ConfigFile.h"
#include "files/FileErrors.h"
#include "word/IntConv.h"

namespace {

const std::string& WorkFolder() {
    static const std::string folder = [] {
        // tmpfs when there is one: the save syncs its file, which is slow on disk.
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

void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
}

// A value saved with blanks at its ends reads back trimmed, as INI values do.
std::string TrimmedEnd(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

std::string Joined(const nrf::TAddressTexts& address) {
    std::string all;
    for (const auto& part : address) all += part;
    return all;
}

void ExpectSameAfterRoundTrip(const nrf::TRadioSettings& loaded, const nrf::TRadioSettings& again) {
    auto sameNumber = [](const std::string& a, const std::string& b) {
        return nrf::StrToInt(a) == nrf::StrToInt(b);
    };
    if (!sameNumber(loaded.RXChannel1PayloadLength, again.RXChannel1PayloadLength)) std::abort();
    if (!sameNumber(loaded.RXChannel2PayloadLength, again.RXChannel2PayloadLength)) std::abort();
    if (!sameNumber(loaded.AddressWidth, again.AddressWidth)) std::abort();
    if (!sameNumber(loaded.RFChannel, again.RFChannel)) std::abort();
    if (TrimmedEnd(Joined(loaded.RXChannel1Address)) != Joined(again.RXChannel1Address)) std::abort();
    if (TrimmedEnd(Joined(loaded.RXChannel2Address)) != Joined(again.RXChannel2Address)) std::abort();
    nrf::TRadioSettings a = loaded, b = again;
    a.RXChannel1PayloadLength = b.RXChannel1PayloadLength = "";
    a.RXChannel2PayloadLength = b.RXChannel2PayloadLength = "";
    a.AddressWidth = b.AddressWidth = a.RFChannel = b.RFChannel = "";
    a.RXChannel1Address = b.RXChannel1Address = a.RXChannel2Address = b.RXChannel2Address = {};
    if (!(a == b)) std::abort();  // every choice
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = WorkFolder() + "/input.nrf";
    const std::string saved = WorkFolder() + "/saved.nrf";
    WriteBytes(input, data, size);

    nrf::TRadioSettings loaded;
    try {
        nrf::LoadConfiguration(input, loaded);
    } catch (const nrf::ELoadError&) {
        return 0;  // not a configuration file: reported, nothing to compare
    }

    unlink(saved.c_str());
    try {
        nrf::SaveConfiguration(loaded, saved);
    } catch (const nrf::EConvertError&) {
        return 0;  // a number the save cannot write, as in the window
    } catch (const nrf::EIniWriteError&) {
        return 0;  // an address the file cannot hold (a line break)
    }
    nrf::TRadioSettings again;
    nrf::LoadConfiguration(saved, again);
    ExpectSameAfterRoundTrip(loaded, again);
    return 0;
}
