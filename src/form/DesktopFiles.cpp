// The desktop's files: the core's atomic writes and bounded reads.

#include <utility>

#include "FormFiles.h"
#include "FormPresenter.h"
#include "files/ConfigFile.h"
#include "files/IncludeFile.h"

namespace nrf::form {

namespace {

class TDesktopFiles final : public IFormFiles {
public:
    void SaveConfiguration(const TRadioSettings& settings, const std::string& path) override {
        nrf::SaveConfiguration(settings, path);
    }
    void LoadConfiguration(const std::string& path, TRadioSettings& settings) override {
        nrf::LoadConfiguration(path, settings);
    }
    void WriteIncludeFile(const std::string& path, const TRadioSettings& settings, const std::string& cCode,
                          std::uint16_t channelByte) override {
        nrf::WriteIncludeFile(path, settings, cCode, channelByte);
    }
};

}  // namespace

IFormFiles& DesktopFiles() {
    static TDesktopFiles files;
    return files;
}

// Here rather than beside the other constructor, so that a build without
// the file back end (the browser page) can leave this file out.
TFormPresenter::TFormPresenter(IFormView& view, IPlatform& platform, std::string versionText,
                               std::string websiteUrl)
    : TFormPresenter(view, platform, DesktopFiles(), std::move(versionText), std::move(websiteUrl)) {}

}  // namespace nrf::form
