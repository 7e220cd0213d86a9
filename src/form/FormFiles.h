#pragma once
// The three file operations of the window's commands: File > Save
// configuration..., File > Open configuration ... and Generate C include
// file .... The desktop writes and reads files on disk (DesktopFiles());
// the browser page turns the same operations into downloads and a picked
// or dropped file's bytes. The presenter takes one and never calls the
// core's file functions itself.

#include <cstdint>
#include <string>

#include "word/RadioSettings.h"

namespace nrf::form {

class IFormFiles {
public:
    virtual ~IFormFiles() = default;

    // As nrf::SaveConfiguration: the settings written into the file, its
    // other sections and keys kept.
    virtual void SaveConfiguration(const TRadioSettings& settings, const std::string& path) = 0;
    // As nrf::LoadConfiguration: settings overlaid with the file's values,
    // or ELoadError and settings unchanged.
    virtual void LoadConfiguration(const std::string& path, TRadioSettings& settings) = 0;
    // As nrf::WriteIncludeFile.
    virtual void WriteIncludeFile(const std::string& path, const TRadioSettings& settings,
                                  const std::string& cCode, std::uint16_t channelByte) = 0;
};

// The files on disk, through the core's file functions. Its translation unit
// is the library nrfform_desktop, the only part of the form that reaches the
// file system; the browser page does not link it.
IFormFiles& DesktopFiles();

}  // namespace nrf::form
