// The page's engine: the presenter over the page's controls, with the
// browser as its platform and downloads as its files. The page's script
// calls the exported functions below; everything the presenter does comes
// back through the view and the platform.

#include <emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "DescriptionJson.h"
#include "SettingsLink.h"
#include "Version.h"
#include "WebFiles.h"
#include "WebPlatform.h"
#include "WebView.h"
#include "files/PortableHeader.h"
#include "form/ErrorReport.h"
#include "form/FormPresenter.h"
#include "formats/WordPicture.h"
#include "word/ConfigWord.h"
#include "word/WordDecode.h"

namespace {

// Texts cross the boundary as bytes with their length, never as C strings,
// so that a NUL in a file's value is part of the value.
EM_JS(void, nrf_js_download, (const char* name, int nameSize, const char* bytes, int size),
      { nrfPage.download(nrfPage.utf8(name, nameSize), HEAPU8.slice(bytes, bytes + size)); });

int Size(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string Text(const char* bytes, int size) {
    return bytes != nullptr && size > 0 ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

void Download(const std::string& name, const std::string& bytes) {
    nrf_js_download(name.data(), Size(name), bytes.data(), Size(bytes));
}

// Where the controls' settings came from, as the portable header's comment
// names it.
enum class TOrigin : std::uint8_t { Design, File, Link };

struct TPage {
    nrf::web::TWebView View;
    nrf::web::TWebFiles Files{Download};
    nrf::web::TWebPlatform Platform{Files};
    nrf::form::TFormPresenter Presenter{View, Platform, Files, NRF_VERSION_STRING, NRF_WEBSITE_URL};
    TOrigin Origin = TOrigin::Design;
};

TPage& Page() {
    static TPage page;
    return page;
}

// Texts handed to the script live until the next call; nrf_handed_size
// gives the length of the last one.
std::string& HeldText() {
    static std::string held;
    return held;
}

const char* Handed(std::string text) {
    HeldText() = std::move(text);
    return HeldText().data();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int nrf_handed_size() {
    return Size(HeldText());
}

EMSCRIPTEN_KEEPALIVE const char* nrf_description() {
    return Handed(nrf::web::DescriptionJson(nrf::form::MainForm()));
}

// Once the controls are on the page in their design state.
EMSCRIPTEN_KEEPALIVE void nrf_start() {
    TPage& page = Page();
    page.View.Bind(page.Presenter);
    page.Presenter.Start();
}

EMSCRIPTEN_KEEPALIVE void nrf_field_changed(const char* id, int size) {
    Page().Presenter.FieldChanged(Text(id, size));
}

EMSCRIPTEN_KEEPALIVE void nrf_field_exited(const char* id, int size) {
    Page().Presenter.FieldExited(Text(id, size));
}

// A button or menu item: the TCommand's number.
EMSCRIPTEN_KEEPALIVE void nrf_run(int command) {
    TPage& page = Page();
    const auto which = static_cast<nrf::form::TCommand>(command);
    const std::size_t opened = page.Files.Opened();
    page.Presenter.Run(which);
    if (page.Files.Opened() != opened) page.Origin = TOrigin::File;
    if (which == nrf::form::TCommand::New) {
        page.Files.Forget();
        page.Origin = TOrigin::Design;
    }
}

// A picked or dropped file: its name, its size, and its bytes when the
// page read them (not above the size a load takes). The bytes stay the
// script's.
EMSCRIPTEN_KEEPALIVE void nrf_open_file(const char* name, int nameSize, double size, const char* bytes,
                                        int length) {
    TPage& page = Page();
    const std::string fileName = Text(name, nameSize);
    page.Files.Offer(fileName, static_cast<std::size_t>(size), Text(bytes, length));
    const std::size_t opened = page.Files.Opened();
    page.Presenter.OpenFile(fileName);
    if (page.Files.Opened() != opened) page.Origin = TOrigin::File;
}

// A picked or dropped item that the page could not read: a folder
// (folder != 0), or a file gone since it was picked.
EMSCRIPTEN_KEEPALIVE void nrf_open_unreadable(const char* name, int nameSize, int folder) {
    TPage& page = Page();
    const std::string fileName = Text(name, nameSize);
    page.Files.OfferUnreadable(
        fileName,
        std::make_error_code(folder != 0 ? std::errc::is_a_directory : std::errc::no_such_file_or_directory));
    page.Presenter.OpenFile(fileName);
}

// The register picture of the word in the Configuration Word box; empty
// while the box holds no word.
EMSCRIPTEN_KEEPALIVE const char* nrf_word_svg() {
    try {
        return Handed(nrf::formats::WordSvg(nrf::ParseWordText(Page().View.Text(nrf::form::kByteCodeBox))));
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
        switch (page.Origin) {
            case TOrigin::Design:
                options.Origin = "the default settings";
                break;
            case TOrigin::File:
                options.Origin = page.Files.OpenedName();
                break;
            case TOrigin::Link:
                options.Origin = "the settings in the page's link";
                break;
        }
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
EMSCRIPTEN_KEEPALIVE int nrf_apply_link(const char* fragment, int size) {
    TPage& page = Page();
    page.Platform.EscapeBoxTexts(true);
    int applied = 0;
    try {
        const nrf::TRadioSettings settings = nrf::web::ReadSettingsLink(
            std::string_view(fragment, static_cast<std::size_t>(size)), page.Presenter.ReadSettings());
        page.Presenter.ShowSettings(settings);
        page.Presenter.Run(nrf::form::TCommand::GenerateCode);
        page.Origin = TOrigin::Link;
        applied = 1;
    } catch (const nrf::web::ELinkOutOfRange& e) {
        page.Platform.ShowError(std::string(nrf::form::kWindowCaption), e.what());
    } catch (const nrf::Error& e) {
        nrf::form::ReportError(page.Platform, e.what());
    }
    page.Platform.EscapeBoxTexts(false);
    return applied;
}

}  // extern "C"
