#pragma once
// The settings as the page's address fragment, so that a configuration can
// be shared as a link: "rf-channel=2&crc=16&..." with the option names of
// the settings table and the command-line tool's choice words. Reading a
// link applies the window's checks to every value, and refuses the whole
// link at its first bad value.

#include <string>
#include <string_view>

#include "word/Errors.h"
#include "word/RadioSettings.h"

namespace nrf::web {

// A number above its field's limit: what() is the field check's text, shown
// in the field check's box ("RF Channel is out of range !").
class ELinkOutOfRange : public Error {
public:
    using Error::Error;
};

// A link that holds no settings of this page: an unknown name, a choice
// word the setting lacks, a value longer than its field takes, a link too
// long to be one. Numbers that do not convert throw the conversion error.
class ELinkError : public Error {
public:
    using Error::Error;
};

// The longest fragment read; a real one is under 200 characters.
inline constexpr std::size_t kMaxLinkSize = 1024;

// Every setting that the window shows, in the table's order; values
// percent-encoded where they hold more than letters, digits and "-._~".
std::string SettingsLink(const TRadioSettings& settings);

// base overlaid with the link's values (the fragment without its "#");
// throws as above and then changes nothing.
TRadioSettings ReadSettingsLink(std::string_view fragment, const TRadioSettings& base);

}  // namespace nrf::web
