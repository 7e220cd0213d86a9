// Files at the size cap of a configuration file, made from small inputs:
// the first two bytes are a signed 16-bit number d (low byte first), and a
// comment line ahead of the rest of the input brings the file to
// kMaxConfigurationFileSize + d bytes. Such a file must be refused as too
// large exactly when it is above the cap, and otherwise load as the rest of
// the input alone does (a comment before it means nothing; a byte-order mark
// counts only at the very start of a file, so such inputs are not
// compared).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "WorkFolder.h"
#include "files/ConfigFile.h"
#include "files/FileErrors.h"

namespace {

constexpr std::size_t kCap = nrf::kMaxConfigurationFileSize;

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string input = nrf::fuzz::WorkFolder() + "/input.nrf";
    const auto* rest = reinterpret_cast<const char*>(data) + 2;
    const std::size_t restSize = size - 2;
    const auto delta = static_cast<std::int16_t>(data[0] | (data[1] << 8));
    const auto total = static_cast<std::size_t>(static_cast<long>(kCap) + delta);
    if (restSize + 4 > total) return 0;  // no room for the comment line

    // One long comment line, cheap to load, written from a buffer made once.
    static const std::string dashes(kCap + 32768, '-');
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write("; ", 2);
        out.write(dashes.data(), static_cast<std::streamsize>(total - restSize - 4));
        out.write("\r\n", 2);
        out.write(rest, static_cast<std::streamsize>(restSize));
        if (!out) std::abort();
    }
    const std::optional<nrf::TRadioSettings> padded = Load(input);
    if (total > kCap) {
        if (padded) std::abort();  // above the cap, yet loaded
        return 0;
    }
    if (restSize >= 3 && std::memcmp(rest, "\xEF\xBB\xBF", 3) == 0) return 0;
    nrf::fuzz::WriteBytes(input, data + 2, restSize);
    const std::optional<nrf::TRadioSettings> alone = Load(input);
    if (padded.has_value() != alone.has_value() || (padded && !(*padded == *alone))) std::abort();
    return 0;
}
