// The browser as the window's platform, through the page's script
// (shell.html's nrfPage).

#include "WebPlatform.h"

#include <emscripten.h>

#include <cstddef>
#include <string_view>
#include <system_error>

#include "text/TerminalText.h"

namespace nrf::web {

namespace {

// Texts cross the boundary as bytes with their length, never as C strings,
// so that a NUL in a file's value is part of the value. The box waits: the
// script resolves it when the user closes the box, and the action that
// showed it goes on only then (the engine runs under Asyncify).
EM_ASYNC_JS(void, nrf_js_show_error, (const char* title, int titleSize, const char* text, int textSize),
            { await nrfPage.showBox(nrfPage.utf8(title, titleSize), nrfPage.utf8(text, textSize)); });
// The page's own file dialogs, which wait as the box does: the save dialog
// gives the length of the chosen name (-1 when cancelled), the open dialog
// 1 when a file was picked (-1 when cancelled). What was chosen is then
// taken with nrf_js_chosen: part 0 the name, part 1 the file's bytes; with
// dest 0 it gives the part's length.
EM_ASYNC_JS(int, nrf_js_save_dialog, (const char* title, int titleSize, const char* name, int nameSize), {
    return await nrfPage.saveDialog(nrfPage.utf8(title, titleSize), nrfPage.utf8(name, nameSize));
});
EM_ASYNC_JS(int, nrf_js_open_dialog, (const char* title, int titleSize),
            { return await nrfPage.openDialog(nrfPage.utf8(title, titleSize)); });
EM_JS(int, nrf_js_chosen, (int part, char* dest), { return nrfPage.chosen(part, dest); });
// The picked file's size and whether the page could read it (0: a folder).
EM_JS(double, nrf_js_chosen_size, (), { return nrfPage.chosenSize(); });
EM_JS(int, nrf_js_chosen_readable, (), { return nrfPage.chosenReadable() ? 1 : 0; });
EM_JS(void, nrf_js_open_url, (const char* url, int size), { nrfPage.openUrl(nrfPage.utf8(url, size)); });
EM_JS(void, nrf_js_quit, (), { nrfPage.quit(); });

int Size(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string Chosen(int part) {
    std::string bytes(static_cast<std::size_t>(nrf_js_chosen(part, nullptr)), '\0');
    if (!bytes.empty()) nrf_js_chosen(part, bytes.data());
    return bytes;
}

}  // namespace

void TWebPlatform::ShowError(const std::string& title, const std::string& text) {
    // What a shared link holds is anyone's text: shown as the command line
    // shows it, with control and bidirectional characters escaped.
    const std::string shown = escaping_ ? TerminalText(text) : text;
    nrf_js_show_error(title.data(), Size(title), shown.data(), Size(shown));
}

std::optional<std::string> TWebPlatform::GetSaveFileName(const form::TFileDialogSettings& settings) {
    const std::string proposed = BaseName(settings.FileName);
    if (nrf_js_save_dialog(settings.Title.data(), Size(settings.Title), proposed.data(), Size(proposed)) < 0)
        return std::nullopt;
    return Chosen(0);
}

std::optional<std::string> TWebPlatform::GetOpenFileName(const form::TFileDialogSettings& settings) {
    if (nrf_js_open_dialog(settings.Title.data(), Size(settings.Title)) < 0) return std::nullopt;
    std::string name = Chosen(0);
    if (nrf_js_chosen_readable() == 0)
        files_.OfferUnreadable(name, std::make_error_code(std::errc::is_a_directory));
    else
        files_.Offer(name, static_cast<std::size_t>(nrf_js_chosen_size()), Chosen(1));
    return name;
}

void TWebPlatform::OpenUrl(const std::string& url) {
    nrf_js_open_url(url.data(), Size(url));
}

void TWebPlatform::Quit() {
    nrf_js_quit();
}

}  // namespace nrf::web
