#pragma once
// The window's three file operations in a browser: Open takes the bytes of
// a file the user picked or dropped, Save and the include file become
// downloads. The same texts as on the desktop, through the core's text
// functions; the same refusals with the same messages.

#include <cstdint>
#include <functional>
#include <string>
#include <system_error>

#include "form/FormFiles.h"

namespace nrf::web {

// Hands a file to the user: its name and its bytes.
using TDownload = std::function<void(const std::string& name, const std::string& bytes)>;

class TWebFiles final : public form::IFormFiles {
public:
    explicit TWebFiles(TDownload download);

    // The file the user picked or dropped, before the presenter opens it:
    // its name, its size and its bytes (empty when the page did not read a
    // file above the size that a load takes).
    void Offer(std::string name, std::size_t size, std::string bytes);
    // A picked or dropped item that the page could not read (a folder, a
    // file gone or locked since): the load then fails with err, as the
    // desktop's read of it does.
    void OfferUnreadable(std::string name, std::error_code err);

    // The name of the file opened last; empty before and after File > New.
    const std::string& OpenedName() const noexcept { return openedName_; }
    // How many files were opened so far: tells whether an action opened one.
    std::size_t Opened() const noexcept { return opened_; }
    void Forget();

    // Downloads under the dialog's name: the keys written, CR LF, as the
    // window's Save writes them (SaveConfiguration) — every key, into the
    // opened file's text when the name is the opened file's.
    void SaveConfiguration(const TRadioSettings& settings, const std::string& path) override;
    // Refuses a name other than the offered file's, a file above
    // kMaxConfigurationFileSize and one that is no configuration file, as the
    // desktop does, and then leaves settings as they were.
    void LoadConfiguration(const std::string& path, TRadioSettings& settings) override;
    // Downloads the 42-line file under the dialog's name.
    void WriteIncludeFile(const std::string& path, const TRadioSettings& settings, const std::string& cCode,
                          std::uint16_t channelByte) override;

private:
    TDownload download_;
    std::string offeredName_;
    std::size_t offeredSize_ = 0;
    std::string offeredBytes_;
    std::error_code offeredError_;
    std::string openedName_;
    std::string openedText_;
    std::size_t opened_ = 0;
};

// The last component of a path: what a download is named.
std::string BaseName(const std::string& path);

}  // namespace nrf::web
