/*
 * Writes the JSON Schema (draft-07) of the JSON that five commands print. JsonSchema picks a
 * builder by the command's name; the builder composes small helpers such as Typed, Pattern and
 * Closed into a tree of TJson values, Document puts $schema and the title in front, and
 * TJson::Text prints the tree. The settings' members are read off kSettingTable, so a new row
 * shows up in the schema by itself, while the other members are listed by hand and must be kept in
 * step with the commands' output.
 */
#include "cli/JsonSchema.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "formats/JsonTypes.h"
#include "text/JsonString.h"
#include "word/Peer.h"
#include "word/SettingTable.h"

namespace nrf::cli {

using formats::ChoicesJsonType;
using formats::JsonChoiceValue;
using formats::JsonName;
using formats::TJsonType;

namespace {

// A JSON value to print: an object (members in the order set), an array, or
// a scalar's text. Arrays of scalars print on one line, the rest two blanks
// in per level.
class TJson {
public:
    static TJson Object() { return TJson(TKind::Object); }
    static TJson Array() { return TJson(TKind::Array); }
    // The text goes into the output as it stands, so it must be valid JSON already: a number, true
    // or false, or a string with its quotes. Str quotes and escapes plain text.
    static TJson Raw(std::string text) {
        TJson json(TKind::Scalar);
        json.text_ = std::move(text);
        return json;
    }
    static TJson Str(std::string_view text) { return Raw(JsonString(text)); }

    // For objects only: keys_ and values_ grow together, and Text pairs them by index. A key set
    // twice is printed twice, not replaced. The reference returned allows chains; a function that
    // returns such a chain by value copies its local object.
    TJson& Set(std::string key, TJson value) {
        keys_.push_back(std::move(key));
        values_.push_back(std::move(value));
        return *this;
    }
    // For arrays only: on an object it would leave a value without a key, and Text would read past
    // the end of keys_.
    TJson& Add(TJson value) {
        values_.push_back(std::move(value));
        return *this;
    }
    // The members of another object, after these.
    TJson& Append(TJson other) {
        // other must be an object, since an array has no keys to read. It is a by-value parameter,
        // so its values can be moved out.
        for (std::size_t i = 0; i < other.values_.size(); ++i)
            Set(other.keys_[i], std::move(other.values_[i]));
        return *this;
    }

    // indent is the depth of the line on which this value begins. The caller has already written
    // that line's blanks and key, so only the members and the closing bracket are indented here;
    // members recurse with indent + 2.
    std::string Text(std::size_t indent = 0) const {
        if (kind_ == TKind::Scalar) return text_;
        const bool object = kind_ == TKind::Object;
        if (values_.empty()) return object ? "{}" : "[]";
        // Only an array of scalars stays on one line, as in [1, 2]. An object, or an array that
        // holds an object or another array, puts each member on its own line.
        bool flat = !object;
        for (const TJson& v : values_) flat = flat && v.kind_ == TKind::Scalar;
        std::string text = object ? "{" : "[";
        for (std::size_t i = 0; i < values_.size(); ++i) {
            text += i == 0 ? "" : ",";
            text += flat ? (i == 0 ? "" : " ") : "\n" + std::string(indent + 2, ' ');
            if (object) text += JsonString(keys_[i]) + ": ";
            text += values_[i].Text(indent + 2);
        }
        text += flat ? "" : "\n" + std::string(indent, ' ');
        return text + (object ? "}" : "]");
    }

private:
    enum class TKind { Object, Array, Scalar };
    explicit TJson(TKind kind) : kind_(kind) {}

    TKind kind_;
    std::string text_;
    // Filled for objects only, one key for each entry of values_.
    std::vector<std::string> keys_;
    std::vector<TJson> values_;
};

// Without a description the member is left out rather than written empty; Nullable relies on this
// for its bare null type.
TJson Typed(std::string_view type, std::string_view description = {}) {
    TJson json = TJson::Object();
    json.Set("type", TJson::Str(type));
    if (!description.empty()) json.Set("description", TJson::Str(description));
    return json;
}

// A schema pattern may match anywhere in the string, so callers anchor theirs with ^ and $ to
// cover the whole text.
TJson Pattern(std::string_view pattern, std::string_view description) {
    TJson json = Typed("string", description);
    json.Set("pattern", TJson::Str(pattern));
    return json;
}

TJson Byte(std::string_view description) {
    TJson json = Typed("integer", description);
    json.Set("minimum", TJson::Raw("0")).Set("maximum", TJson::Raw("255"));
    return json;
}

// An object with exactly these members, all of them required.
TJson Closed(std::string_view description, std::vector<std::pair<std::string, TJson>> members) {
    TJson required = TJson::Array();
    TJson properties = TJson::Object();
    // Each key goes into both lists, so a member cannot be optional: where there may be no value,
    // its schema has to allow null. With additionalProperties false, a member added to a command's
    // output must be added to its schema too, or the output no longer validates.
    for (auto& [key, schema] : members) {
        required.Add(TJson::Str(key));
        properties.Set(key, std::move(schema));
    }
    TJson json = Typed("object", description);
    json.Set("additionalProperties", TJson::Raw("false"));
    json.Set("required", std::move(required));
    json.Set("properties", std::move(properties));
    return json;
}

TJson Document(std::string_view title, TJson body) {
    TJson json = TJson::Object();
    json.Set("$schema", TJson::Str("http://json-schema.org/draft-07/schema#"));
    json.Set("title", TJson::Str(title));
    // Appended last, so that $schema and title are printed first. body must be an object, as
    // Append reads its keys.
    return json.Append(std::move(body));
}

// The choices' values, typed as the outputs type them.
TJson ChoiceSchema(std::span<const TChoice> choices, std::string_view description) {
    const TJsonType type = ChoicesJsonType(choices);
    // true and false are the whole range of a boolean, so no enum is needed.
    if (type == TJsonType::Boolean) return Typed("boolean", description);
    TJson values = TJson::Array();
    // The value arrives as JSON text, a string with its quotes, so it goes in through Raw; Str
    // would quote it a second time.
    for (const TChoice& c : choices) values.Add(TJson::Raw(JsonChoiceValue(choices, c)));
    TJson json = Typed(type == TJsonType::Integer ? "integer" : "string", description);
    json.Set("enum", std::move(values));
    return json;
}

// Every setting's JSON name, for the "setting" of a finding.
TJson SettingNames() {
    TJson names = TJson::Array();
    // The rows' own names alone: the KeptName of a switched setting is a member of the decode
    // object but cannot be the setting of a finding.
    for (const TSettingRow& row : kSettingTable) names.Add(TJson::Str(JsonName(row.Name)));
    TJson json = Typed("string", "The setting, named as its JSON member");
    json.Set("enum", std::move(names));
    return json;
}

// The two byte patterns take one byte and then 14 more with their separator, 15 in all, which are
// the 120 digits of bits.
TJson WordSchema() {
    return Document(
        "nrf2401 word --format json",
        Closed(
            "The configuration word in its text forms",
            {{"bytes", Pattern("^[0-9A-F]{2}( [0-9A-F]{2}){14}$", "The 15 bytes in hex, first byte first")},
             {"c_array", Pattern("^0x[0-9A-F]{2}(, 0x[0-9A-F]{2}){14}$", "The bytes as a C array's items")},
             {"bits", Pattern("^[01]{120}$", "The 120 bits, bit 119 first")},
             {"channel_byte", Byte("The last byte: RF channel and direction")},
             {"tx_mode", Byte("The last byte with the direction bit clear (transmit)")},
             {"rx_mode", Byte("The last byte with the direction bit set (receive)")}}));
}

// The decode object: also the word at the end of a capture.
TJson DecodeObject() {
    // The order here is the order in print: the word, the settings in table order, then the
    // members that belong to no setting. CaptureSchema embeds the same object, so a change here
    // alters both schemas.
    std::vector<std::pair<std::string, TJson>> members;
    members.emplace_back("word", Pattern("^[0-9A-F]{2}( [0-9A-F]{2}){14}$", "The word decoded, in hex"));
    for (const TSettingRow& row : kSettingTable) {
        const std::string name = JsonName(row.Name);
        switch (row.Kind) {
            case TSettingKind::Number: {
                TJson number = Typed("integer", row.Help);
                number.Set("minimum", TJson::Raw("0"));
                // As many as the word's bits can hold, which may be above the
                // field's limit: a finding says so.
                if (!row.Bits.Name.empty()) {
                    // The highest raw value divided by the bits per unit, rounded down: a field of
                    // 8 bits with 8 bits per unit gives 255 / 8 = 31, and one of 7 bits with 1 bit
                    // per unit gives 127. A row with a named field must not have 0 as its
                    // BitsPerUnit.
                    const long long most = ((1LL << row.Bits.Width()) - 1) / row.BitsPerUnit;
                    number.Set("maximum", TJson::Raw(std::to_string(most)));
                }
                members.emplace_back(name, std::move(number));
                break;
            }
            case TSettingKind::Address:
                members.emplace_back(name, Pattern("^([0-9A-F]{2}){5}$", row.Help));
                break;
            case TSettingKind::Choice:
                // A choice that can be switched off gives two members: a boolean under the
                // setting's own name and the choice under KeptName, so the choice is still told
                // while the switch is off.
                if (row.Switch == nullptr) {
                    members.emplace_back(name, ChoiceSchema(row.Choices, row.Help));
                } else {
                    members.emplace_back(name,
                                         Typed("boolean", "Whether " + std::string(row.Name) + " is on (" +
                                                              std::string(row.Help) + ")"));
                    members.emplace_back(JsonName(row.Switch->KeptName),
                                         ChoiceSchema(row.Choices, "The " + std::string(row.Name) +
                                                                       " choice, kept while it is off"));
                }
                break;
        }
        // Stands inside the loop, so that frequency_mhz follows directly after the channel's own
        // member.
        if (row.Unit == TUnit::ChannelMhz) {
            TJson frequency = Typed("integer", "The RF channel's frequency: 2400 + channel MHz");
            frequency.Set("minimum", TJson::Raw("2400"));
            members.emplace_back("frequency_mhz", std::move(frequency));
        }
    }
    TJson finding =
        Closed("A field of the word that the window cannot produce",
               {{"setting", SettingNames()},
                {"bits",
                 [] {
                     // The lambda returns by value although Set gives a reference, so the result
                     // is a copy and does not refer to the local bits.
                     TJson bits = Typed("integer", "The field's bits as a number");
                     return bits.Set("minimum", TJson::Raw("0"));
                 }()},
                {"message", Typed("string", "What is wrong, and what the settings got instead")}});
    TJson findings = Typed("array");
    findings.Set("items", std::move(finding));
    TJson test = TJson::Object();
    test.Set("type", TJson::Array().Add(TJson::Str("string")).Add(TJson::Str("null")));
    // pattern applies to strings alone, so a null passes it; in the same way the minimum further
    // down leaves a null time on air untouched.
    test.Set("pattern", TJson::Str("^[0-9A-F]{2} [0-9A-F]{2} [0-9A-F]{2}$"));
    test.Set("description", TJson::Str("The 144-bit register's test field given before the word, or null"));
    members.emplace_back("test_field", std::move(test));
    TJson note = TJson::Object();
    note.Set("type", TJson::Array().Add(TJson::Str("string")).Add(TJson::Str("null")));
    note.Set("description", TJson::Str("What the form of the word given means (14 bytes, a length byte, 18 "
                                       "bytes), or null for the 15 bytes"));
    members.emplace_back("form_note", std::move(note));
    // The channel is kept as text because it goes into the member's name and description: "1"
    // gives ch1_time_on_air_us.
    for (const char* channel : {"1", "2"}) {
        TJson air = TJson::Object();
        air.Set("type", TJson::Array().Add(TJson::Str("integer")).Add(TJson::Str("null")));
        air.Set("minimum", TJson::Raw("8"));
        air.Set("description",
                TJson::Str(std::string("The ShockBurst packet of channel ") + channel +
                           " on the air, in microseconds at the rate the chip runs at (preamble, address, "
                           "payload, CRC); null in Direct Mode" +
                           (channel[0] == '2' ? " or without two-channel receive" : "")));
        members.emplace_back(std::string("ch") + channel + "_time_on_air_us", std::move(air));
    }
    members.emplace_back("findings", std::move(findings));
    return Closed("The settings that give the word, one member per setting", std::move(members));
}

TJson DecodeSchema() {
    return Document("nrf2401 decode --format json", DecodeObject());
}

// A type or null.
TJson OrNull(std::string_view type, std::string_view description) {
    // Both types share one schema, so a keyword added by the caller, such as the minimum of a
    // finding's line in CaptureSchema, binds the numbers and lets null pass.
    TJson json = TJson::Object();
    json.Set("type", TJson::Array().Add(TJson::Str(type)).Add(TJson::Str("null")));
    json.Set("description", TJson::Str(description));
    return json;
}

// A string that is one of values.
TJson StringEnum(std::string_view description, std::initializer_list<std::string_view> values) {
    // Takes plain texts and quotes them; Enum further down expects texts that are JSON already.
    TJson list = TJson::Array();
    for (std::string_view v : values) list.Add(TJson::Str(v));
    TJson json = Typed("string", description);
    json.Set("enum", std::move(list));
    return json;
}

TJson ArrayOf(std::string_view description, TJson items) {
    TJson json = Typed("array", description);
    json.Set("items", std::move(items));
    return json;
}

TJson CaptureSchema() {
    const std::string kWord = "^[0-9A-F]{2}( [0-9A-F]{2}){14}$";
    // The parts are built from the inside out, and each is moved into its parent once. A schema
    // needed in two places has to be built anew, as SettingNames() is, because a TJson that was
    // moved from no longer holds its members.
    TJson change = Closed("A setting the transfer changed",
                          {{"setting", SettingNames()},
                           {"from", Typed("string", "Its value before, as the option spells it")},
                           {"to", Typed("string", "Its value after")}});
    TJson bits = Typed("integer", "The rising edges of CLK1 in configuration mode: the bits clocked in");
    bits.Set("minimum", TJson::Raw("0"));
    TJson transfer =
        Closed("One configuration transfer, CS high to CS low",
               {{"start_us", Typed("number", "When CS rose, in microseconds from the capture's start")},
                {"time_us", Typed("number", "When CS fell and the chip took the bits")},
                {"bits", std::move(bits)},
                {"clocked",
                 Typed("string", "The bits clocked in: hex bytes, or binary digits when not whole bytes")},
                {"test_field", OrNull("string",
                                      "The bits above the 120 of the word (24 of them: the test field, in "
                                      "hex), or null")},
                {"word", Pattern(kWord, "The word the chip holds after the transfer")},
                {"changes", ArrayOf("The settings it changed", std::move(change))}});
    // Of the four pins only CE may be null; a capture has to name the other three to fit the
    // schema.
    TJson channels = Closed("The capture's channel of each pin, as the file names it",
                            {{"cs", Typed("string", "CS")},
                             {"ce", OrNull("string", "CE, or null when the capture has none")},
                             {"clk", Typed("string", "CLK1")},
                             {"data", Typed("string", "DATA")}});
    TJson timings =
        Closed("The shortest of each time the clocking routine waits, in microseconds, or null when not seen",
               {{"cs_setup_us", OrNull("number", "CS high to the first rising edge of CLK1")},
                {"data_setup_us", OrNull("number", "A change of DATA to the next rising edge of CLK1")},
                {"data_hold_us", OrNull("number", "A rising edge of CLK1 to the next change of DATA")},
                {"cs_hold_us", OrNull("number", "The last rising edge of CLK1 to CS low")}});
    TJson line = OrNull("integer", "Its line in the file, or null");
    line.Set("minimum", TJson::Raw("1"));
    TJson finding = Closed("A timing or wiring finding",
                           {{"severity", StringEnum("How much it matters", {"warning", "note"})},
                            {"time_us", OrNull("number", "When it happened first, or null")},
                            {"line", std::move(line)},
                            {"message", Typed("string", "What the chip makes of it")}});
    // The word is described by DecodeObject rather than DecodeSchema, so that $schema and title
    // stand at the top of the document and not inside a member.
    return Document(
        "nrf2401 capture --format json",
        Closed("A logic-analyser capture of the chip's pins, decoded",
               {{"file", Typed("string", "The capture, as named (<stdin> for standard input)")},
                {"transfers", ArrayOf("The transfers the chip took, in time order", std::move(transfer))},
                {"format", StringEnum("The capture's format", {"vcd", "csv", "sigrok"})},
                {"channels", std::move(channels)},
                {"configuration_mode_confirmed",
                 Typed("boolean", "Whether the capture has CE, so that configuration mode (CE low) is seen")},
                {"at_us", OrNull("number", "The moment given with --at, or null for the capture's end")},
                {"word", DecodeObject()},
                {"timings", std::move(timings)},
                {"findings", ArrayOf("Timing and wiring findings", std::move(finding))}}));
}

TJson CheckSchema() {
    TJson severity = Typed("string");
    severity.Set("enum",
                 TJson::Array().Add(TJson::Str("error")).Add(TJson::Str("warning")).Add(TJson::Str("note")));
    // file and line may be null, for a value that came from no file, but the members themselves
    // stay required.
    TJson file = TJson::Object();
    file.Set("type", TJson::Array().Add(TJson::Str("string")).Add(TJson::Str("null")));
    file.Set("description", TJson::Str("The file the value came from (<stdin> for standard input), or null"));
    TJson line = TJson::Object();
    line.Set("type", TJson::Array().Add(TJson::Str("integer")).Add(TJson::Str("null")));
    line.Set("minimum", TJson::Raw("1"));
    line.Set("description", TJson::Str("The line of the value's key in the file, or null"));
    TJson finding = Closed("One finding, as check prints it in text",
                           {{"severity", std::move(severity)},
                            {"setting", SettingNames()},
                            {"value", Typed("string", "The setting's value as given, valid or not")},
                            {"message", Typed("string",
                                              "What is wrong, or for a note what the value means to the "
                                              "chip; opening with the quoted value, unless the file "
                                              "lacks the setting's key")},
                            {"file", std::move(file)},
                            {"line", std::move(line)}});
    // The document itself is an array, not an object, and an empty one validates, since no least
    // count is set.
    TJson list = Typed("array",
                       "The findings: field checks first, then the chip's rules, then the note on a rate "
                       "chosen by the window's label");
    list.Set("items", std::move(finding));
    return Document("nrf2401 check --format json", std::move(list));
}

// The raw texts are JSON already: strings bring their own quotes, as "\"tx\"" does, and numbers
// stand bare, as "250" does. type must agree with them, or no value could satisfy both keywords.
TJson Enum(std::string_view type, std::vector<std::string> raw, std::string_view description = {}) {
    TJson values = TJson::Array();
    for (std::string& v : raw) values.Add(TJson::Raw(std::move(v)));
    TJson json = Typed(type, description);
    json.Set("enum", std::move(values));
    return json;
}

TJson Nullable(TJson schema) {
    // The same schema, or null: draft-07 applies "properties" and "pattern"
    // only to objects and strings.
    TJson json = TJson::Object();
    // oneOf accepts a value that fits exactly one branch, so schema must not accept null itself: a
    // null would then fit both and be refused.
    json.Set("oneOf", TJson::Array().Add(std::move(schema)).Add(Typed("null")));
    return json;
}

TJson PeerSchema() {
    std::vector<std::string> chips;
    // JsonString adds the quotes that Enum expects in its values. The list follows kPeerChips, so
    // a chip added there is accepted here too.
    for (const TPeerChipName& chip : kPeerChips) chips.push_back(JsonString(chip.Word));
    TJson channel = Typed("integer", "The word's receive channel the settings talk to");
    channel.Set("minimum", TJson::Raw("1")).Set("maximum", TJson::Raw("2"));
    TJson payload = Typed("integer", "Payload bytes, static");
    payload.Set("minimum", TJson::Raw("0"));
    TJson frequency = Typed("integer", "2400 + the RF channel, MHz");
    frequency.Set("minimum", TJson::Raw("2400"));
    // The address has 3 to 5 bytes, that is 6 to 10 hex digits, unlike the addresses of the decode
    // object, which have 5 bytes whatever the width.
    TJson packet = Closed("The packet of the link, as the nRF2401 sends and expects it",
                          {{"address", Pattern("^([0-9A-F]{2}){3,5}$", "The address, in on-air order")},
                           {"payload_bytes", std::move(payload)},
                           {"crc_bits", Enum("integer", {"0", "8", "16"})},
                           {"rate_kbps", Enum("integer", {"250", "1000"}, "As the chip reads bit 13")},
                           {"frequency_mhz", std::move(frequency)}});
    TJson value =
        Typed("integer", "The register's value (nRF24L01(+): its data as written, first byte lowest)");
    value.Set("minimum", TJson::Raw("0"));
    // The spi pattern asks for at least two bytes, the command and one of data; a register without
    // SPI bytes has null there.
    TJson registerSchema =
        Closed("A register in the order to write it",
               {{"name", Typed("string", "The datasheet's name")},
                {"value", std::move(value)},
                {"spi", Nullable(Pattern("^[0-9A-F]{2}( [0-9A-F]{2})+$",
                                         "nRF24L01(+): the SPI bytes, 0x20 | register, then the data"))},
                {"fields", Typed("string", "The value spelled out, field by field")},
                {"derived", Typed("boolean", "Worked out from the sources rather than stated by one")}});
    TJson registers = Typed("array");
    registers.Set("items", std::move(registerSchema));
    TJson then = Typed("array", "What the firmware does after the writes");
    then.Set("items", Typed("string"));
    TJson notice = Closed(
        "What the settings do not match exactly; a word they cannot match is refused, "
        "with nothing written",
        {{"severity", Enum("string", {"\"warning\""})},
         {"field", Typed("string", "The word's field: ADDR_W, RF_PWR, ...")},
         {"reason", Typed("string")},
         {"fact", Typed("string", "The chip fact behind it")}});
    TJson unmatched = Typed("array");
    unmatched.Set("items", std::move(notice));
    return Document("nrf2401 peer --format json",
                    Closed("The other chip's settings that talk to the word's radio",
                           {{"chip", Enum("string", std::move(chips))},
                            {"role", Enum("string", {"\"tx\"", "\"rx\""})},
                            {"channel", std::move(channel)},
                            {"word", Pattern("^[0-9A-F]{2}( [0-9A-F]{2}){14}$", "The word, in hex")},
                            {"packet", std::move(packet)},
                            {"registers", std::move(registers)},
                            {"then", std::move(then)},
                            {"unmatched", std::move(unmatched)}}));
}

}  // namespace

// Each schema ends with a line end. An unknown name gives an empty string rather than an
// exception, so the caller has to test for it; a new output needs a line here beside its builder.
std::string JsonSchema(std::string_view output) {
    if (output == "peer") return PeerSchema().Text() + "\n";
    if (output == "word") return WordSchema().Text() + "\n";
    if (output == "decode") return DecodeSchema().Text() + "\n";
    if (output == "check") return CheckSchema().Text() + "\n";
    if (output == "capture") return CaptureSchema().Text() + "\n";
    return {};
}

}  // namespace nrf::cli
