// Loading a configuration file made of arbitrary bytes must not crash, and
// a file saved from what was loaded must load back to the same settings
// (numbers by value, since a save writes them in plain decimal). A file is
// refused as too large exactly when it is above the size cap (fuzz/run.sh
// lets inputs grow past it; config_load_cap works right at it).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "WorkFolder.h"
#include "files/ConfigFile.h"
#include "files/FileErrors.h"
#include "word/IntConv.h"

namespace {

using nrf::fuzz::WorkFolder;
using nrf::fuzz::WriteBytes;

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
    // Blanks and quotes at the ends of an address come back too: the save
    // quotes such a value.
    if (Joined(loaded.RXChannel1Address) != Joined(again.RXChannel1Address)) std::abort();
    if (Joined(loaded.RXChannel2Address) != Joined(again.RXChannel2Address)) std::abort();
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
    } catch (const nrf::ELoadError& e) {
        // Not a configuration file, or too large: reported, nothing to
        // compare. Too large exactly when above the cap.
        const bool tooLarge = std::strstr(e.what(), " is too large ") != nullptr;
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
