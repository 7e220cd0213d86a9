#pragma once
// The reverse of BuildConfigWord: a word's text back to its 15 bytes, and the
// bytes back to the settings that give them. Words come from chips, logic
// analysers and other drivers, so anything goes in; nothing here trusts it.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "word/ConfigWord.h"
#include "word/Errors.h"
#include "word/RadioSettings.h"
#include "word/SettingTable.h"

namespace nrf {

// Byte 1 of the word (bits 119..112) first, as ByteCode lists them.
using TWordBytes = std::array<std::uint8_t, 15>;

// A word text that is not 15 bytes. The message says what was found.
class EWordTextError : public Error {
public:
    using Error::Error;
};

// The one place that decides whether the bytes a word text or a C array
// gave are a word: exactly 15 of them, byte 1 first. Nothing when they are not.
std::optional<TWordBytes> WordFromItems(std::span<const std::uint8_t> items) noexcept;

// Reads every form the tool prints: ByteCode (" 00 20 A1 ..."), CArray
// ("0x00, 0x20, ..."), the bare digits ("0020A1..."), either letter case,
// and the 120 binary digits of Bits. Blanks, tabs, line ends and commas
// separate groups; a group may open with "0x" or "0X" and holds one or more
// whole bytes (two hex digits each). C comments count as blanks.
//
// C is read as C: a C initializer in braces, "{0x00, 32, 0241, 195u, ...}",
// with or without a comma after the last byte and a ";" after the "}", and
// a whole declaration with it, as firmware and forum posts hold it:
// "static const uint8_t cfg[15] = {...};", whatever names stand before the
// "=". Its items are C integer constants (decimal, octal, hex, with u/l
// suffixes: "20" is twenty there, "0010" eight), line splices join lines,
// digraphs ("<%") read as what they stand for, and a trigraph is refused
// by name, as C file reading does (CScanner.h).
TWordBytes ParseWordText(std::string_view text);

// The word as drivers' code holds it (chip notes, "the word's other forms"),
// told by the number of bytes: 15, the word; 14, its low end (DATA2_W left
// out, so the chip keeps what it had); 18, the chip's 24-bit test field and
// then the word (the 144-bit register); and a length byte equal to the count
// after it, then 15 or 18 bytes ("{ 15, ... }"). Fifteen bytes are always
// the word, whatever their first byte.
struct TWordForm {
    TWordBytes Bytes{};
    std::optional<std::array<std::uint8_t, 3>> TestField;
    // What the form means, for a note: empty for 15 bytes.
    // "14 bytes: the low end of the word; DATA2_W kept from the defaults (00)"
    std::string Note;
};

// The bytes read, whatever the form. A count that is none of the forms
// throws EWordTextError "expected 15 bytes of hex (or 14 or 18), found N";
// what names the items ("items in the braces" for a C initializer). base
// gives what the 14-byte form keeps; baseName names it in the note.
TWordForm ReadWordForm(std::span<const std::uint8_t> items, const TWordBytes& base, std::string_view baseName,
                       std::string_view what = "bytes of hex");

// As ParseWordText, in every form ReadWordForm knows: a C initializer's
// items by C's rules (so "{ 15, ... }" has the length byte fifteen), the
// bare forms as hex.
TWordForm ParseWordForms(std::string_view text, const TWordBytes& base, std::string_view baseName);

// The bytes of a built word, read back from its ByteCode.
TWordBytes WordBytes(const TConfigWord& word);

// Bits of a field that a window can never produce. Field is the setting
// whose bits they are: a payload length or the address width that is not a
// multiple of 8 bits, a width above 40 bits, a crystal code 101 to 111, an RF
// channel 125 to 127.
struct TDecodeFinding {
    TSettingId Field;
    unsigned Raw;         // the field's bits as a number
    std::string Message;  // what is wrong and what the settings got instead
};

// The bits High..Low of the word as a number (at most 64 of them).
std::uint64_t WordBits(const TWordBytes& bytes, const TWordBits& field) noexcept;

struct TDecodedWord {
    TRadioSettings Settings;
    // Empty exactly when BuildConfigWord(Settings) gives the bytes back and
    // the window's field checks accept every number of Settings.
    std::vector<TDecodeFinding> Findings;
};

// Numbers come back in plain decimal, payload lengths and the width as whole
// bytes (rounded down), addresses as two upper-case digits each. A crystal
// code that names no frequency leaves the default 16 MHz.
TDecodedWord DecodeConfigWord(const TWordBytes& bytes);

}  // namespace nrf
