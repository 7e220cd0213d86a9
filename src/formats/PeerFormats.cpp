/*
 * Renders the settings for the other radio chip as an aligned text table, a JSON object or a C
 * header. All three walk the same register list in its given order and share the helpers for hex
 * digits and derived values, so they show the same settings. Nrf24 picks between two paths: nRF24
 * registers are shown as SPI writes, nRF52 registers as 32-bit values assigned through NRF_RADIO.
 * Steps adds what firmware must do after the writes, for the table and the JSON; the header says
 * it in its opening comment instead.
 */
#include "formats/PeerFormats.h"

#include <algorithm>
#include <array>
#include <vector>

#include "files/CommentText.h"
#include "text/JsonString.h"
#include "word/TextForms.h"

namespace nrf::formats {

namespace {

// Fills the digits from the right, four bits at a time, so the text is exactly as long as asked:
// 0x4C in 2 digits gives "C", then "4C". Bits above the asked digits are dropped, so the caller
// must ask for enough.
std::string Hex(std::uint64_t value, int digits) {
    const char* hex = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int k = digits - 1; k >= 0; --k, value >>= 4) text[static_cast<std::size_t>(k)] = hex[value & 0xFu];
    return text;
}

// Bytes as two digits each with a blank between; starting at 1 leaves out the command byte of an
// SPI write. A start at or past the end gives an empty text.
std::string ByteText(const std::vector<std::uint8_t>& bytes, std::size_t from = 0) {
    std::string text;
    for (std::size_t k = from; k < bytes.size(); ++k) text += (text.empty() ? "" : " ") + Hex(bytes[k], 2);
    return text;
}

std::string WordHex(const TWordBytes& word) {
    return ByteText({word.begin(), word.end()});
}

// Any chip that is not an nRF52 takes the SPI path, so a chip of a third kind would need its own
// case wherever this is asked.
bool Nrf24(const TPeerSettings& p) {
    return !IsNrf52(p.Chip);
}

std::string RoleWord(TPeerRole role) {
    return role == TPeerRole::Tx ? "tx" : "rx";
}

// "nRF24L01+ transmitter for the nRF2401 that receives on channel 1"
std::string Title(const TPeerSettings& p) {
    // The role is the peer's own, so the nRF2401 has the opposite one: a transmitting peer is
    // titled for an nRF2401 that receives.
    const bool tx = p.Link.Role == TPeerRole::Tx;
    return std::string(PeerChipName(p.Chip).Shown) + (tx ? " transmitter" : " receiver") +
           " for the nRF2401 " +
           (tx ? "that receives on channel " + std::to_string(p.Link.Channel) : "that transmits");
}

// The frequency comes from RfChannel, not from Channel, which the title names: RfChannel 2 gives
// 2402 MHz. Zero CRC bits print as "off", and any rate but 1000 prints as 250 kbps.
std::string Packet(const TPeerLink& l) {
    return "address " + ByteText(l.Address) + " (" + std::to_string(l.Address.size()) + " bytes), payload " +
           std::to_string(l.PayloadBytes) + (l.PayloadBytes == 1 ? " byte" : " bytes") + ", CRC " +
           (l.CrcBits == 0 ? "off" : std::to_string(l.CrcBits) + "-bit") + ", " +
           (l.RateKbps == 1000 ? "1 Mbps" : "250 kbps") + ", " + std::to_string(2400 + l.RfChannel) + " MHz";
}

std::string DerivedNote(const TPeerSettings& p) {
    const std::string address = p.Link.Role == TPeerRole::Tx ? "TX_ADDR" : "RX_ADDR_P0";
    return Nrf24(p) ? "the byte order of " + address +
                          " (a vendor engineer's statement on the on-air order, and two public "
                          "libraries); the rest is confirmed by the nRF24L01+ specification"
                    : "every value is derived (the vendor's micro-esb library and the nRF52 "
                      "specification), not stated by one of them";
}

// The register's value as the table and the C header show it.
std::string ValueText(const TPeerSettings& p, const TPeerRegister& r) {
    // More than two SPI bytes means a value of several bytes, shown as sent without the command
    // byte. A single data byte is shown from Value with "0x" in front.
    if (Nrf24(p)) return r.Spi.size() > 2 ? ByteText(r.Spi, 1) : "0x" + Hex(r.Value, 2);
    return "0x" + Hex(r.Value, 8);
}

// What follows the writes: the payload and CE, or the RADIO's tasks.
std::vector<std::array<std::string, 4>> Steps(const TPeerSettings& p) {
    // Each step has the four columns of PeerText's table: SPI, register, value and fields.
    // PeerJson picks them by position too, so a changed column order must be changed in both.
    const std::string n = std::to_string(p.Link.PayloadBytes);
    const bool tx = p.Link.Role == TPeerRole::Tx;
    if (Nrf24(p)) {
        if (tx)
            return {
                {"A0 + " + n + " bytes", "W_TX_PAYLOAD", "", "the " + n + " payload bytes, first byte first"},
                {"CE", "", "",
                 "high for 10 us or more, then low: the packet goes out (1.5 ms after PWR_UP at the "
                 "earliest)"}};
        // In the second step 61 is the read command, and 27 40 is a write to register 7 (0x20 | 7)
        // with bit 6 set.
        return {{"CE", "", "", "high: the radio listens"},
                {"61 + " + n + " bytes", "R_RX_PAYLOAD", "",
                 "on RX_DR (STATUS bit 6): the " + n + " payload bytes; 27 40 clears RX_DR"}};
    }
    if (tx)
        return {{"", "PACKETPTR", "", "the " + n + " payload bytes"},
                {"", "TASKS_TXEN", "", "then TASKS_START on EVENTS_READY; EVENTS_END: the packet is sent"}};
    return {
        {"", "PACKETPTR", "", "a buffer of " + n + " bytes"},
        {"", "TASKS_RXEN", "", "then TASKS_START on EVENTS_READY; EVENTS_END with CRCSTATUS 1: a packet"}};
}

std::string Json(std::string_view text) {
    return JsonString(text);
}

std::string NoticeJson(const TPeerNotice& n, const char* severity) {
    return "{\"severity\": " + Json(severity) + ", \"field\": " + Json(n.Field) +
           ", \"reason\": " + Json(n.Reason) + ", \"fact\": " + Json(n.Fact) + "}";
}

}  // namespace

std::string PeerNoticeText(const TPeerNotice& notice) {
    return notice.Field + ": " + notice.Reason + " (" + notice.Fact + ")";
}

std::string PeerText(const TPeerOutput& o) {
    const TPeerSettings& p = o.Peer;
    // The heading and the steps are rows like the registers, so they count towards the column
    // widths.
    std::vector<std::array<std::string, 4>> rows;
    if (Nrf24(p))
        rows.push_back({"SPI", "Register", "Value", "Fields"});
    else
        rows.push_back({"", "Register", "Value", "Fields"});
    for (const TPeerRegister& r : p.Registers) {
        rows.push_back({Nrf24(p) ? ByteText(r.Spi) : "", r.Name, ValueText(p, r),
                        r.Fields + (r.Derived ? " (derived)" : "")});
    }
    for (auto& step : Steps(p)) rows.push_back(step);
    // Widths start at zero and are taken for the first three columns only; nothing follows the
    // fourth, so it needs no padding.
    std::array<std::size_t, 3> width{};
    for (const auto& row : rows)
        for (std::size_t c = 0; c < 3; ++c) width[c] = std::max(width[c], row[c].size());
    std::string out =
        "# " + Title(p) + "\n# packet: " + Packet(p.Link) + "\n# derived: " + DerivedNote(p) + "\n";
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < 3; ++c) {
            // On the nRF52 path every SPI cell is empty, the heading's too, so the column is left
            // out rather than printed as blanks.
            if (c == 0 && width[0] == 0) continue;
            // Pads to the widest cell plus two blanks: a 3-character cell in a column 8 wide gets
            // 7.
            line += row[c] + std::string(width[c] - row[c].size() + 2, ' ');
        }
        line += row[3];
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n";
    }
    return out;
}

std::string PeerJson(const TPeerOutput& o) {
    const TPeerSettings& p = o.Peer;
    const TPeerLink& l = p.Link;
    std::string out = "{\n";
    out += "  \"chip\": " + Json(PeerChipName(p.Chip).Word) + ",\n";
    out += "  \"role\": " + Json(RoleWord(l.Role)) + ",\n";
    out += "  \"channel\": " + std::to_string(l.Channel) + ",\n";
    out += "  \"word\": " + Json(WordHex(o.Word)) + ",\n";
    // The address is one run of digits here, without the blanks ByteText would put between the
    // bytes.
    std::string address;
    for (const std::uint8_t b : l.Address) address += Hex(b, 2);
    out += "  \"packet\": {\"address\": " + Json(address) +
           ", \"payload_bytes\": " + std::to_string(l.PayloadBytes) +
           ", \"crc_bits\": " + std::to_string(l.CrcBits) + ", \"rate_kbps\": " + std::to_string(l.RateKbps) +
           ", \"frequency_mhz\": " + std::to_string(2400 + l.RfChannel) + "},\n";
    out += "  \"registers\": [";
    for (std::size_t k = 0; k < p.Registers.size(); ++k) {
        const TPeerRegister& r = p.Registers[k];
        // Each element writes the comma that ends the one before it, so the last has none. The
        // value is a decimal number, as JSON has no hex; spi is null for an nRF52, which has no
        // SPI writes.
        out += std::string(k == 0 ? "" : ",") + "\n    {\"name\": " + Json(r.Name) +
               ", \"value\": " + std::to_string(r.Value) +
               ", \"spi\": " + (Nrf24(p) ? Json(ByteText(r.Spi)) : std::string("null")) +
               ", \"fields\": " + Json(r.Fields) + ", \"derived\": " + (r.Derived ? "true" : "false") + "}";
    }
    out += "\n  ],\n  \"then\": [";
    const auto steps = Steps(p);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const auto& s = steps[k];
        // Joins the SPI and register cells, leaving out an empty one, before the text: "A0 + 4
        // bytes W_TX_PAYLOAD: ..." or "PACKETPTR: ...". The value cell is skipped, as Steps leaves
        // it empty in every row.
        out += std::string(k == 0 ? "" : ",") + "\n    " +
               Json((s[0].empty() ? s[1] : s[0] + (s[1].empty() ? "" : " " + s[1])) + ": " + s[3]);
    }
    out += "\n  ],\n";
    out += "  \"unmatched\": [";
    // The lambda shares this flag by reference, so commas stay right across calls of add. Still
    // true at the end, it means an empty list, which closes on the same line as "[]".
    bool first = true;
    const auto add = [&](const std::vector<TPeerNotice>& list, const char* severity) {
        for (const TPeerNotice& n : list) {
            out += std::string(first ? "" : ",") + "\n    " + NoticeJson(n, severity);
            first = false;
        }
    };
    add(p.Warnings, "warning");
    out += first ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

std::string PeerHeader(const TPeerOutput& o) {
    const TPeerSettings& p = o.Peer;
    // Macros take the prefix in upper case, the C identifiers take it as given: "radio" gives
    // RADIO_PEER_ and radio_peer_.
    const std::string macro = AsciiUpper(o.Prefix) + "_PEER_";
    const std::string ident = o.Prefix + "_peer_";
    const std::string guard = macro + AsciiUpper(std::string(PeerChipName(p.Chip).Word)) + "_H";
    const std::string n = std::to_string(p.Link.PayloadBytes);
    const bool tx = p.Link.Role == TPeerRole::Tx;
    std::string h = "/*\n * " + Title(p) + ":\n *  " + WordHex(o.Word) + "\n";
    h += " * Generated by nrf2401 " + CommentSafe(o.Version) + " from " + CommentSafe(o.Origin) + ".\n";
    h += " * The packet: " + Packet(p.Link) + ".\n";
    h += " * Derived: " + DerivedNote(p) + ".\n *\n";
    if (Nrf24(p)) {
        h += " * " + ident +
             "writes: each SPI write as its length, then the bytes to clock\n"
             " * with CSN low (0x20 | register, then the data, least significant byte\n"
             " * first); a length of 0 ends the list. Then " +
             std::string(tx ? "W_TX_PAYLOAD (0xA0) and the " + n +
                                  " payload bytes,\n * and CE high for 10 us or more: the packet goes out."
                            : "CE high: the radio listens; on\n * RX_DR, R_RX_PAYLOAD (0x61) reads the " + n +
                                  " payload bytes.") +
             "\n * Include this file from one C file only: it defines the array.\n */\n";
    } else {
        h += " * " + ident + "radio_setup() sets the RADIO while it is disabled; then\n * PACKETPTR, " +
             std::string(tx ? "TASKS_TXEN" : "TASKS_RXEN") +
             " and TASKS_START. Include the nRF MDK's nrf.h first.\n */\n";
    }
    h += "#ifndef " + guard + "\n#define " + guard + "\n\n#include <stdint.h>\n\n";
    h += "#define " + macro + "PAYLOAD_SIZE " + n + "u\n";
    if (Nrf24(p)) {
        // Starts at 1 for the closing 0; each write then adds its length byte and its bytes.
        // Writes of 2 and 6 bytes give 1 + 3 + 7 = 11. The loop that prints the array must emit
        // exactly this many values.
        std::size_t size = 1;
        for (const TPeerRegister& r : p.Registers) size += 1 + r.Spi.size();
        h += "#define " + macro + (tx ? "W_TX_PAYLOAD 0xA0u\n" : "R_RX_PAYLOAD 0x61u\n");
        h += "#define " + macro + "WRITES_SIZE " + std::to_string(size) + "u\n\n";
        // With this declaration first, the const array has external linkage in C++ as it has in C;
        // the definition alone would be local to its file there.
        h += "extern const uint8_t " + ident + "writes[" + macro + "WRITES_SIZE];\n";
        h += "const uint8_t " + ident + "writes[" + macro + "WRITES_SIZE] = {\n";
        for (const TPeerRegister& r : p.Registers) {
            // A write of 0x25 0x02 becomes "2, 0x25, 0x02,". Firmware stops at a length of 0, so a
            // register with no SPI bytes would end the list early.
            h += "    " + std::to_string(r.Spi.size());
            for (const std::uint8_t b : r.Spi) h += ", 0x" + Hex(b, 2);
            h += ", /* " + r.Name + ": " + CommentSafe(r.Fields) + (r.Derived ? " (derived)" : "") + " */\n";
        }
        h += "    0\n};\n";
    } else {
        h +=
            "\n#ifndef NRF_RADIO\n#error \"NRF_RADIO is not defined: include the nRF MDK's nrf.h before this "
            "header\"\n#endif\n\n";
        h += "static inline void " + ident + "radio_setup(void)\n{\n";
        for (const TPeerRegister& r : p.Registers) {
            // The register's name is pasted as a member of the MDK's RADIO structure, so it must
            // be spelled exactly as there for the header to compile.
            h += "    NRF_RADIO->" + r.Name + " = 0x" + Hex(r.Value, 8) + "UL; /* " + CommentSafe(r.Fields) +
                 (r.Derived ? " (derived)" : "") + " */\n";
        }
        h += "}\n";
    }
    h += "\n#endif /* " + guard + " */\n";
    return h;
}

}  // namespace nrf::formats
