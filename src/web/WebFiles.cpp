/*
 * Stands in for a disk with two files held in memory: the one offered and the one opened. An offer
 * has to come before LoadConfiguration, which turns it into the opened file once its text has
 * parsed; SaveConfiguration then builds on that text. Output leaves through the download callback.
 */
#include "WebFiles.h"

#include <new>
#include <system_error>
#include <utility>

#include "files/ConfigFile.h"
#include "files/FileErrors.h"
#include "files/IncludeFile.h"

namespace nrf::web {

TWebFiles::TWebFiles(TDownload download) : download_(std::move(download)) {}

void TWebFiles::Offer(std::string name, std::size_t size, std::string bytes) {
    offeredName_ = std::move(name);
    offeredSize_ = size;
    offeredBytes_ = std::move(bytes);
    // Drops the error of an earlier unreadable item, which would fail this file's load.
    offeredError_.clear();
}

void TWebFiles::OfferUnreadable(std::string name, std::error_code err) {
    Offer(std::move(name), 0, {});
    // Set after Offer, which clears it.
    offeredError_ = err;
}

void TWebFiles::Forget() {
    openedName_.clear();
    openedText_.clear();
}

void TWebFiles::SaveConfiguration(const TRadioSettings& settings, const std::string& path) {
    // As the window's Save: onto the opened file when the name chosen is
    // its name (its other sections and keys stay), else a new file; every
    // one of the window's keys is written, even where the file's text
    // already read as the same value.
    const std::string name = BaseName(path);
    // A copy, so a failed save leaves the opened text intact.
    std::string text = name == openedName_ ? openedText_ : std::string();
    try {
        WriteConfigurationKeys(settings, text);
    } catch (const EConfigValueError&) {
        throw EIniWriteError(name, std::make_error_code(std::errc::invalid_argument));
    } catch (const std::bad_alloc&) {
        throw EIniWriteError(name, std::make_error_code(kOutOfMemory));
    }
    if (text.size() > kMaxConfigurationFileSize)
        throw EIniWriteError(name, std::make_error_code(kFileTooLarge));
    download_(name, text);
}

void TWebFiles::LoadConfiguration(const std::string& path, TRadioSettings& settings) {
    if (path != offeredName_) throw ELoadError::CannotRead(path, std::make_error_code(kNoSuchFile));
    // Tested before the bytes: an unreadable item has none and would otherwise be parsed as empty
    // text.
    if (offeredError_) throw ELoadError::CannotRead(path, offeredError_);
    // The stated size counts too, since a large file may come without its bytes.
    if (offeredSize_ > kMaxConfigurationFileSize || offeredBytes_.size() > kMaxConfigurationFileSize)
        throw ELoadError::TooLarge(path);
    // Parsed into a copy, so a refusal changes neither settings nor the opened file.
    TRadioSettings loaded = settings;
    if (!LoadConfigurationText(offeredBytes_, loaded)) throw ELoadError::NotAConfiguration(path);
    settings = loaded;
    openedName_ = path;
    ++opened_;
    openedText_ = std::move(offeredBytes_);
    offeredBytes_.clear();
}

void TWebFiles::WriteIncludeFile(const std::string& path, const TRadioSettings& settings,
                                 const std::string& cCode, std::uint16_t channelByte) {
    download_(BaseName(path), IncludeFileText(settings, cCode, channelByte));
}

std::string BaseName(const std::string& path) {
    // Either separator counts: "a/b\c.ini" gives "c.ini".
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace nrf::web
