/*
 * Finds which channel of a capture carries each of the chip's pins. ResolvePins takes the user's
 * choice when there is one and otherwise tries the usual names, both through the same lookup, and
 * returns channel indices with -1 for an absent optional pin. The name table, PinName and the
 * result are all indexed by TPin, so their order must change together.
 */
#include <cstddef>
#include <string_view>

#include "capture/Capture.h"

namespace nrf::capture {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return out;
}

// The names each pin goes by in captures: the chip's pin names, and the
// shorter ones analysers' users give them.
struct TPinNames {
    const char* Option;
    std::array<const char*, 2> Names;
    bool Required;
};
// Names are tried from left to right, so "clk1" wins over "clk" when a capture has both; nullptr
// fills an unused place.
constexpr std::array<TPinNames, kPinCount> kPinNames = {{
    {"--cs", {"cs", nullptr}, true},
    {"--ce", {"ce", nullptr}, false},  // without it, configuration mode cannot be confirmed
    {"--clk", {"clk1", "clk"}, true},
    {"--data", {"data", "data1"}, true},
}};

std::string ChannelList(const std::vector<std::string>& channels) {
    std::string list;
    for (std::size_t i = 0; i < channels.size() && i < 16; ++i) list += (i == 0 ? "" : ", ") + channels[i];
    if (channels.size() > 16) list += ", ...";
    return list.empty() ? "none" : list;
}

// A name match, ignoring ASCII case, comes before a number, so "3" means a channel called "3" if
// there is one and otherwise the fourth channel. Of duplicate names the first is taken.
int Given(const std::vector<std::string>& channels, const std::string& given) {
    const std::string lower = Lower(given);
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (Lower(channels[i]) == lower) return static_cast<int>(i);
    }
    // At most eight digits get through, so std::stoul cannot overflow or meet a sign.
    if (!given.empty() && given.size() < 9 && given.find_first_not_of("0123456789") == std::string::npos) {
        const std::size_t index = std::stoul(given);
        if (index < channels.size()) return static_cast<int>(index);
    }
    return -1;
}

}  // namespace

const char* PinName(TPin pin) noexcept {
    constexpr const char* kNames[] = {"CS", "CE", "CLK1", "DATA"};
    return kNames[static_cast<std::size_t>(pin)];
}

std::array<int, kPinCount> ResolvePins(const std::vector<std::string>& channels, const TPinChoice& choice,
                                       const std::string& fileName) {
    std::array<int, kPinCount> found{-1, -1, -1, -1};
    for (std::size_t p = 0; p < kPinCount; ++p) {
        const TPinNames& pin = kPinNames[p];
        // An explicit choice that matches nothing is an error even for the optional CE; the usual
        // names are not tried in its place.
        if (const auto& given = choice.Given[p]) {
            found[p] = Given(channels, *given);
            if (found[p] < 0) {
                throw ECaptureError(fileName + ": " + pin.Option + " '" + *given +
                                    "' is no channel of the capture (channels: " + ChannelList(channels) +
                                    ")");
            }
            continue;
        }
        for (const char* name : pin.Names) {
            if (name != nullptr && found[p] < 0) found[p] = Given(channels, name);
        }
        if (found[p] < 0 && pin.Required) {
            throw ECaptureError(fileName + ": no channel named " + PinName(static_cast<TPin>(p)) +
                                " (channels: " + ChannelList(channels) + "); name it with " + pin.Option);
        }
    }
    return found;
}

}  // namespace nrf::capture
