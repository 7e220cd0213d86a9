#pragma once
// The portable C header ("nrf2401 header --style portable"): the tool's own
// format beside the window's 42-line include file, for C++ compilers,
// multi-file projects and boards with more than one radio. It has an include
// guard, takes its types from <stdint.h>, holds the word as const uint8_t
// arrays (and as initializer macros) and lists the settings in its opening
// comment. Every name it defines starts with a namespace, NRF2401_ and
// nrf2401_ unless a prefix replaces it; the firmware places the arrays with a
// storage macro; with a separate source file the header only declares the
// arrays and the source file defines them; the clocking routine
// (files/ClockingRoutine.h) can come with them.

#include <string>
#include <string_view>

#include "files/FileErrors.h"
#include "files/StorageWord.h"
#include "word/Errors.h"
#include "word/RadioSettings.h"

namespace nrf {

// A prefix that is no C identifier or makes reserved names, a storage that a
// declaration cannot hold, or a header name that an #include line cannot
// carry. The message names the value.
class EPortableHeaderError : public Error {
public:
    using Error::Error;
};

// A failed write of one of the two files. what() is the message of the
// EInOutError behind it ("File access denied", ...); FileName() says which
// file it was.
class EPortableWriteError : public EFileError {
public:
    EPortableWriteError(std::string fileName, const std::error_code& err);
    const std::string& FileName() const noexcept { return fileName_; }

private:
    std::string fileName_;
};

// An ASCII letter or "_", then letters, digits and "_".
bool IsCIdentifier(std::string_view text) noexcept;

inline constexpr const char* kDefaultPrefix = "nrf2401";

struct TPortableOptions {
    // A C identifier. "radio1" makes the macros RADIO1_ADDRESS_SIZE, ..., the
    // identifiers radio1_configuration, ... and the guard
    // RADIO1_CONFIGURATION_WORD_H, so that two radios' headers fit in one
    // program.
    std::string Prefix = kDefaultPrefix;
    // The default of the storage macro (PREFIX_STORAGE), which the firmware
    // may define before it includes the header: "", "PROGMEM", "__code".
    std::string Storage;
    // Leave the payload buffers to the firmware: only their sizes.
    bool NoBuffers = false;
    // Add the clocking routine (files/ClockingRoutine.h): its prototypes in
    // the header, its definitions beside the arrays.
    bool Driver = false;
    // Declare the arrays (extern) in the header and define them in Source,
    // so that any number of files may include the header.
    bool SeparateSource = false;
    // How Source includes the header: its file name.
    std::string HeaderName = "nRF2401.h";
    // Source's file name, for the header's opening comment.
    std::string SourceName = "nRF2401.c";
    // Where the settings came from, for the opening comment ("radio.nrf").
    std::string Origin;
    // The tool's version, for the opening comment.
    std::string Version;
};

struct TPortableHeader {
    std::string Header;
    std::string Source;  // empty unless SeparateSource
};

// Both texts, LF line ends. The values come from the word that
// BuildConfigWord makes of the settings (EConvertError for a text that does
// not convert), so the macros, the arrays and the comment always agree with
// it. Arrays whose size is 0 are left out, with a comment saying so: C has
// no arrays of size 0.
TPortableHeader PortableHeaderText(const TRadioSettings& settings, const TPortableOptions& options);

// Writes the source file (when there is one), then the header, each
// atomically. When the header cannot be written after the source was, the
// source file is put back as it was (removed when it is new), so that a
// failure leaves both files as they were. Throws EPortableWriteError; a
// source file above 1 MiB, which could not be put back, is refused first
// (nrf::Error "<file> is too large to be the C file of an nRF2401 header").
void WritePortableHeader(const std::string& headerPath, const std::string& sourcePath,
                         const TPortableHeader& texts);

}  // namespace nrf
