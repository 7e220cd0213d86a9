// The page's engine: the presenter over the page's controls, with the
// browser as its platform and downloads as its files. The page's script
// calls the exported functions below; everything the presenter does comes
// back through the view and the platform.

#include <emscripten.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "DescriptionJson.h"
#include "SettingsLink.h"
#include "Version.h"
#include "WebFiles.h"
#include "WebView.h"
#include "files/PortableHeader.h"
#include "form/ErrorReport.h"
#include "form/FormPresenter.h"
#include "word/ConfigWord.h"
#include "word/WordDecode.h"
#include "word/WordPicture.h"

namespace {

EM_JS(void, nrf_js_show_error, (const char* title, const char* text),
      { nrfPage.showBox(UTF8ToString(title), UTF8ToString(text)); });
EM_JS(void, nrf_js_download, (const char* name, const char* bytes, int size),
      { nrfPage.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size)); });
EM_JS(void, nrf_js_open_url, (const char* url), { nrfPage.openUrl(UTF8ToString(url)); });
EM_JS(void, nrf_js_quit, (), { nrfPage.quit(); });

// The browser as the window's platform. Save dialogs answer at once with
// their file name: the download is the browser's own dialog. Open never
// asks here: the page's file input and drops hand the file over instead.
class TWebPlatform final : public nrf::form::IPlatform {
public:
    void ShowError(const std::string& title, const std::string& text) override {
        nrf_js_show_error(title.c_str(), text.c_str());
    }
    std::optional<std::string> GetSaveFileName(const nrf::form::TFileDialogSettings& settings) override {
        return settings.FileName.empty() ? std::string("nRF2401") : nrf::web::BaseName(settings.FileName);
    }
    std::optional<std::string> GetOpenFileName(const nrf::form::TFileDialogSettings&) override {
        return std::nullopt;
    }
    void OpenUrl(const std::string& url) override { nrf_js_open_url(url.c_str()); }
    void Quit() override { nrf_js_quit(); }
};

void Download(const std::string& name, const std::string& bytes) {
    nrf_js_download(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

struct TPage {
    nrf::web::TWebView View;
    TWebPlatform Platform;
    nrf::web::TWebFiles Files{Download};
    nrf::form::TFormPresenter Presenter{View, Platform, Files, NRF_VERSION_STRING, NRF_WEBSITE_URL};
};

TPage& Page() {
    static TPage page;
    return page;
}

// Texts handed to the script live until the next call.
const char* Handed(std::string text) {
    static std::string held;
    held = std::move(text);
    return held.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* nrf_description() {
    return Handed(nrf::web::DescriptionJson(nrf::form::MainForm()));
}

// Once the controls are on the page in their design state.
EMSCRIPTEN_KEEPALIVE void nrf_start() {
    TPage& page = Page();
    page.View.Bind(page.Presenter);
    page.Presenter.Start();
}

EMSCRIPTEN_KEEPALIVE void nrf_field_changed(const char* id) {
    Page().Presenter.FieldChanged(id);
}

EMSCRIPTEN_KEEPALIVE void nrf_field_exited(const char* id) {
    Page().Presenter.FieldExited(id);
}

// A button or menu item: the TCommand's number.
EMSCRIPTEN_KEEPALIVE void nrf_run(int command) {
    TPage& page = Page();
    const auto which = static_cast<nrf::form::TCommand>(command);
    page.Presenter.Run(which);
    if (which == nrf::form::TCommand::New) page.Files.Forget();
}

// A picked or dropped file: its name, its size, and its bytes when the
// page read them (not above the size a load takes). bytes is the
// script's allocation, freed here.
EMSCRIPTEN_KEEPALIVE void nrf_open_file(const char* name, double size, char* bytes, int length) {
    TPage& page = Page();
    std::string text =
        bytes != nullptr ? std::string(bytes, static_cast<std::size_t>(length)) : std::string();
    std::free(bytes);
    page.Files.Offer(name, static_cast<std::size_t>(size), std::move(text));
    page.Presenter.OpenFile(name);
}

// The register picture of the word in the Configuration Word box; empty
// while the box holds no word.
EMSCRIPTEN_KEEPALIVE const char* nrf_word_svg() {
    try {
        return Handed(nrf::WordSvg(nrf::ParseWordText(Page().View.Text(nrf::form::kByteCodeBox))));
    } catch (const nrf::Error&) {
        return Handed({});
    }
}

// The portable header of the controls' settings, downloaded; errors as the
// window reports them.
EMSCRIPTEN_KEEPALIVE void nrf_portable_header() {
    TPage& page = Page();
    nrf::form::Guarded(page.Platform, [&] {
        nrf::TPortableOptions options;
        options.Origin = page.Files.OpenedName().empty() ? "the default settings" : page.Files.OpenedName();
        options.Version = NRF_RELEASE_STRING;  // as nrf2401 --version says it
        Download("nRF2401-portable.h",
                 nrf::PortableHeaderText(page.Presenter.ReadSettings(), options).Header);
    });
}

// The controls' settings as the address fragment.
EMSCRIPTEN_KEEPALIVE const char* nrf_settings_link() {
    return Handed(nrf::web::SettingsLink(Page().Presenter.ReadSettings()));
}

// A shared link's fragment (without "#"): its settings shown and the word
// generated; 0 and nothing changed when it is refused, with the box saying
// why.
EMSCRIPTEN_KEEPALIVE int nrf_apply_link(const char* fragment) {
    TPage& page = Page();
    try {
        const nrf::TRadioSettings settings =
            nrf::web::ReadSettingsLink(fragment, page.Presenter.ReadSettings());
        page.Presenter.ShowSettings(settings);
        page.Presenter.Run(nrf::form::TCommand::GenerateCode);
        return 1;
    } catch (const nrf::web::ELinkOutOfRange& e) {
        page.Platform.ShowError(std::string(nrf::form::kWindowCaption), e.what());
    } catch (const nrf::Error& e) {
        nrf::form::ReportError(page.Platform, e.what());
    }
    return 0;
}

}  // extern "C"
