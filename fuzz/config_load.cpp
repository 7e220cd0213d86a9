// Loading a configuration file made of arbitrary bytes must not crash, and
// a file saved from what was loaded must load back to the same settings
// (numbers by value, since a save writes them in plain decimal).
//
// Inputs that start with "\xFF\xFEPAD" and two bytes d (a signed 16-bit
// number, low byte first) stand for files at the size cap: a comment line
// brings the rest of the input to kMaxConfigurationFileSize + d bytes. Such a
// file must be refused as too large exactly when it is above the cap, and
// otherwise load as the rest of the input alone does (a comment before it
// means nothing), so the fuzzer works right at the boundary with small
// inputs. fuzz/run.sh also lets inputs themselves grow past the cap.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "files/ConfigFile.h"
#include "files/FileErrors.h"
#include "word/IntConv.h"

namespace {

const std::string& WorkFolder() {
    static const std::string folder = [] {
        // tmpfs when there is one: the save syncs its file, which is slow on disk.
        std::string templ = access("/dev/shm", W_OK) == 0 ? "/dev/shm/nrf-fuzz-XXXXXX" : "/tmp/nrf-fuzz-XXXXXX";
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

constexpr char kPadded[] = "\xFF\xFEPAD";
constexpr std::size_t kPaddedHead = sizeof kPadded - 1 + 2;

// The settings a file loads to, or nothing when it is refused.
std::optional<nrf::TRadioSettings> Load(const std::string& path) {
    nrf::TRadioSettings settings;
    try {
        nrf::LoadConfiguration(path, settings);
    } catch (const nrf::ELoadError&) {
        return std::nullopt;
    }
    return settings;
}

// The padded form: the file at the cap plus d bytes.
void CheckAtTheCap(const std::uint8_t* data, std::size_t size, const std::string& input) {
    const auto* rest = reinterpret_cast<const char*>(data) + kPaddedHead;
    const std::size_t restSize = size - kPaddedHead;
    const auto delta = static_cast<std::int16_t>(data[sizeof kPadded - 1] | (data[sizeof kPadded] << 8));
    const auto total = static_cast<std::size_t>(static_cast<long>(nrf::kMaxConfigurationFileSize) + delta);
    if (restSize + 4 > total) return;  // no room for a comment line
    // One long comment line: cheap to load, so the runs stay fast.
    std::string text = "; " + std::string(total - restSize - 4, '-') + "\r\n";
    text.append(rest, restSize);
    WriteBytes(input, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    const std::optional<nrf::TRadioSettings> padded = Load(input);
    if (total > nrf::kMaxConfigurationFileSize) {
        if (padded) std::abort();  // above the cap, yet loaded
        return;
    }
    WriteBytes(input, reinterpret_cast<const std::uint8_t*>(rest), restSize);
    const std::optional<nrf::TRadioSettings> alone = Load(input);
    // A byte-order mark counts only at the very start of a file.
    if (restSize < 3 || std::memcmp(rest, "\xEF\xBB\xBF", 3) != 0) {
        if (padded.has_value() != alone.has_value() || (padded && !(*padded == *alone))) std::abort();
    }
    return;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = WorkFolder() + "/input.nrf";
    const std::string saved = WorkFolder() + "/saved.nrf";
    if (size >= kPaddedHead && std::memcmp(data, kPadded, sizeof kPadded - 1) == 0) {
        CheckAtTheCap(data, size, input);
        return 0;
    }
    WriteBytes(input, data, size);

    nrf::TRadioSettings loaded;
    try {
        nrf::LoadConfiguration(input, loaded);
    } catch (const nrf::ELoadError& e) {
        // Not a configuration file, or too large: reported, nothing to
        // compare. Too large exactly when above the cap.
        const bool tooLarge = std::strstr(e.what(), "is too large") != nullptr;
        if (tooLarge != (size > nrf::kMaxConfigurationFileSize)) std::abort();
        return 0;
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
