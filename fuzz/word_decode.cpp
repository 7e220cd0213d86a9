// The word parser takes any text without crashing, and decoding then
// encoding gives the same bytes back whenever the decoder finds nothing the
// window could not have produced.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "word/ConfigWord.h"
#include "word/WordDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    nrf::TWordBytes bytes;
    try {
        bytes = nrf::ParseWordText(text);
    } catch (const nrf::EWordTextError&) {
        // Rejected text: also try the raw bytes as a word, so every word is reached.
        if (size != 15) return 0;
        for (std::size_t i = 0; i < 15; ++i) bytes[i] = data[i];
    }
    const nrf::TDecodedWord decoded = nrf::DecodeConfigWord(bytes);
    if (!decoded.Findings.empty()) return 0;
    const nrf::TConfigWord again = nrf::BuildConfigWord(decoded.Settings);
    if (nrf::WordBytes(again) != bytes) std::abort();
    if (nrf::ParseWordText(again.ByteCode) != bytes || nrf::ParseWordText(again.CArray) != bytes ||
        nrf::ParseWordText(again.Bits) != bytes)
        std::abort();
    return 0;
}
