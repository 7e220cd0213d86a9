/*
 * Picks the output form of a finished word by the format's name, and prints any name it does not
 * know as plain hex.
 */
#include "formats/WordFormats.h"

#include "formats/JsonObject.h"
#include "formats/WordPicture.h"
#include "word/WordDecode.h"

namespace nrf::formats {

std::string WordText(const TConfigWord& word, std::string_view format) {
    if (format == "c") return word.CArray + "\n";
    if (format == "bits") return word.Bits + "\n";
    if (format == "svg") return WordSvg(WordBytes(word));
    if (format == "wavedrom") return WordWaveDrom(WordBytes(word));
    // ByteCode must not be empty, or substr throws.
    const std::string hex = word.ByteCode.substr(1);  // without its leading blank
    if (format == "json") {
        TJsonObject json;
        json.Str("bytes", hex);
        json.Str("c_array", word.CArray);
        json.Str("bits", word.Bits);
        json.Num("channel_byte", word.ChannelByte);
        // Bit 0 of the channel byte is the receive flag: 254 clears it and 1 sets it, so 5 gives 4
        // and 5.
        json.Num("tx_mode", word.ChannelByte & 254);
        json.Num("rx_mode", word.ChannelByte | 1);
        return json.Close();
    }
    return hex + "\n";
}

}  // namespace nrf::formats
