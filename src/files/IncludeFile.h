#pragma once
// The 42-line C include file that carries the word to the firmware.

#include <cstdint>
#include <string>

#include "word/RadioSettings.h"

namespace nrf {

// The file's bytes. cCode is the CArray followed by CR LF, channelByte the
// ChannelByte of the same word. The two payload lengths and the address
// width go in as their values in plain decimal ("010" gives 10, "$5" 5);
// a text that does not convert throws EConvertError. The address bytes go
// in as held.
std::string IncludeFileText(const TRadioSettings& settings, const std::string& cCode,
                            std::uint16_t channelByte);

// Creates or replaces the file atomically; throws EInOutError on failure
// (EInOutError::From), leaving an existing file unchanged and no
// temporary file behind. EConvertError comes before any file is touched.
void WriteIncludeFile(const std::string& fileName, const TRadioSettings& settings, const std::string& cCode,
                      std::uint16_t channelByte);

}  // namespace nrf
