// The C-file reader takes any text without crashing. Whatever word it finds
// (or the first 15 bytes of the input, so that every word is reached) is
// drawn, and, when the window can make it, written as a portable header that
// the reader gives back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/HeaderWord.h"
#include "files/PortableHeader.h"
#include "formats/WordPicture.h"
#include "word/WordDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    nrf::TWordBytes bytes;
    try {
        bytes = nrf::ConfigurationArrayBytes(text, "fuzz.h");
    } catch (const nrf::EHeaderWordError&) {
        if (size < 15) return 0;
        for (std::size_t i = 0; i < 15; ++i) bytes[i] = data[i];
    }
    if (nrf::formats::WordSvg(bytes).empty() || nrf::formats::WordWaveDrom(bytes).empty()) std::abort();
    const nrf::TDecodedWord decoded = nrf::DecodeConfigWord(bytes);
    if (!decoded.Findings.empty()) return 0;
    nrf::TPortableOptions options;
    options.Prefix = "fuzz";
    options.SeparateSource = (bytes[0] & 1u) != 0;
    options.NoBuffers = (bytes[7] & 1u) != 0;
    options.Driver = (bytes[8] & 1u) != 0;
    const nrf::TPortableHeader header = nrf::PortableHeaderText(decoded.Settings, options);
    const std::string& holder = options.SeparateSource ? header.Source : header.Header;
    if (nrf::ConfigurationArrayBytes(holder, "fuzz.h") != bytes) std::abort();
    return 0;
}
