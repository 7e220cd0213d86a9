#pragma once
// The 42-line C include file that carries the word to the firmware.

#include <cstdint>
#include <string>

#include "word/RadioSettings.h"

namespace nrf {

// The file's bytes. cCode is the CArray followed by CR LF, channelByte the
// ChannelByte of the same word.
std::string IncludeFileText(const TRadioSettings& settings, const std::string& cCode,
                            std::uint16_t channelByte);

// Creates or replaces the file atomically; throws EInOutError on failure,
// leaving an existing file unchanged and no temporary file behind.
void WriteIncludeFile(const std::string& fileName, const TRadioSettings& settings,
                      const std::string& cCode, std::uint16_t channelByte);

}  // namespace nrf
