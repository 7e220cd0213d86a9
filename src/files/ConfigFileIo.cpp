// The configuration file on disk: reading it whole under the size cap,
// and writing it atomically with everything else in it kept. The text of
// the file is ConfigFile.cpp's; this is the file part of the core.

#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "files/AtomicFile.h"
#include "files/ConfigFile.h"
#include "files/FileErrors.h"
#include "word/IntConv.h"
#include "word/SettingTable.h"

namespace nrf {

namespace {

// Throws EForeignFileError for an existing file that is neither empty nor
// a configuration file.
void RefuseForeign(const std::string& fileName, std::string_view old, TSaveOnto onto) {
    if (onto == TSaveOnto::ConfigurationFile && !old.empty() && !IsConfigurationText(old))
        throw EForeignFileError(fileName);
}

}  // namespace

void SaveConfiguration(const TRadioSettings& settings, const std::string& fileName) {
    SaveConfiguration(settings, fileName, TSaveOnto::AnyFile);
}

void SaveConfiguration(const TRadioSettings& settings, const std::string& fileName, TSaveOnto onto) {
    // A number that does not convert is reported before the file is read.
    for (const TSettingRow& row : kSettingTable) {
        if (row.Kind == TSettingKind::Number && !row.Section.empty()) StrToInt(settings.Text(row.Id));
    }
    // The keys go into the file as it is now, with everything else in it kept.
    // With room for the keys a save adds, so the text need not move.
    constexpr std::size_t kRoomForTheKeys = 4096;
    std::string old;
    if (const std::error_code err = ReadWholeFile(fileName, old, kMaxConfigurationFileSize, kRoomForTheKeys);
        err && err != kNoSuchFile)
        throw EIniWriteError(fileName, err);
    RefuseForeign(fileName, old, onto);
    // The old text moves into the document: a save costs the file's size
    // once, not twice.
    try {
        WriteConfigurationKeys(settings, old);
    } catch (const EConfigValueError&) {
        throw EIniWriteError(fileName, std::make_error_code(std::errc::invalid_argument));
    } catch (const std::bad_alloc&) {
        throw EIniWriteError(fileName, std::make_error_code(kOutOfMemory));
    }
    // A file just under the cap can grow by the keys it lacked: what the
    // load would refuse is not written.
    if (old.size() > kMaxConfigurationFileSize)
        throw EIniWriteError(fileName, std::make_error_code(kFileTooLarge));
    if (const std::error_code err = WriteFileAtomically(fileName, old)) throw EIniWriteError(fileName, err);
}

std::string ReadConfigurationFile(const std::string& fileName) {
    std::string text;
    if (const std::error_code err = ReadWholeFile(fileName, text, kMaxConfigurationFileSize))
        throw ELoadError::CannotRead(fileName, err);
    return text;
}

void LoadConfiguration(const std::string& fileName, TRadioSettings& settings) {
    std::string text = ReadConfigurationFile(fileName);
    // The text moves into the document: a load costs the file's size once.
    bool isConfiguration = false;
    try {
        isConfiguration = ReadConfigurationKeys(std::move(text), settings);
    } catch (const std::bad_alloc&) {
        throw ELoadError::OutOfMemory(fileName);
    }
    if (!isConfiguration) throw ELoadError::NotAConfiguration(fileName);
}

void WriteConfigurationFile(const std::string& fileName, std::string_view text, TSaveOnto onto) {
    if (onto == TSaveOnto::ConfigurationFile) {
        std::string old;
        if (const std::error_code err = ReadWholeFile(fileName, old, kMaxConfigurationFileSize);
            err && err != kNoSuchFile)
            throw EIniWriteError(fileName, err);
        RefuseForeign(fileName, old, onto);
    }
    // What a load would refuse is not written.
    if (text.size() > kMaxConfigurationFileSize)
        throw EIniWriteError(fileName, std::make_error_code(kFileTooLarge));
    if (const std::error_code err = WriteFileAtomically(fileName, text)) throw EIniWriteError(fileName, err);
}

}  // namespace nrf
