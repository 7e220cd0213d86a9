#include "WebView.h"

#include <emscripten.h>

#include <cstdlib>

#include "form/FormDescription.h"
#include "form/FormPresenter.h"

namespace {

// The page's script keeps the controls (nrfPage in shell.html). Every text
// crosses with its length: a field's text is its bytes, NULs included.
// nrf_js_text's bytes are malloc'd by the script, its length written to
// *length.
EM_JS(char*, nrf_js_text, (const char* id, int size, int* length),
      { return nrfPage.textOf(nrfPage.utf8(id, size), length); });
EM_JS(void, nrf_js_set_text, (const char* id, int idSize, const char* text, int size),
      { nrfPage.setText(nrfPage.utf8(id, idSize), nrfPage.latin1(text, size)); });
EM_JS(int, nrf_js_checked, (const char* id, int size),
      { return nrfPage.checked(nrfPage.utf8(id, size)) ? 1 : 0; });
EM_JS(void, nrf_js_set_checked, (const char* id, int size, int checked),
      { nrfPage.setChecked(nrfPage.utf8(id, size), checked != 0); });
EM_JS(void, nrf_js_focus, (const char* id, int size, int selectAll),
      { nrfPage.focus(nrfPage.utf8(id, size), selectAll != 0); });

// Ids cross with their length because a string_view need not end in a NUL.
int Size(std::string_view text) {
    return static_cast<int>(text.size());
}

bool IsMemo(std::string_view id) {
    const nrf::form::TControlRow* row = nrf::form::FindControl(id);
    return row != nullptr && row->Kind == nrf::form::TControlKind::Memo;
}

// A memo's lines each end in CR LF; the text area holds them joined by LF.
std::string MemoText(const std::string& shown) {
    // An empty area holds no lines, so it must not become a lone CR LF.
    if (shown.empty()) return {};
    std::string text;
    for (const char c : shown) {
        if (c == '\n') text += '\r';
        text += c;
    }
    // The last line gets its ending here: "a\nb" becomes "a\r\nb\r\n".
    return text + "\r\n";
}

std::string Shown(const std::string& memoText) {
    std::string shown;
    for (const char c : memoText)
        if (c != '\r') shown += c;
    // Undoes MemoText by dropping one final LF; further ones are blank lines and stay.
    if (!shown.empty() && shown.back() == '\n') shown.pop_back();
    return shown;
}

}  // namespace

namespace nrf::web {

std::string TWebView::Text(std::string_view id) const {
    int length = 0;
    char* bytes = nrf_js_text(id.data(), Size(id), &length);
    std::string text =
        bytes != nullptr ? std::string(bytes, static_cast<std::size_t>(length)) : std::string();
    std::free(bytes);
    return IsMemo(id) ? MemoText(text) : text;
}

void TWebView::SetText(std::string_view id, const std::string& text) {
    // Compared in the memo's CR LF form. An equal text raises no FieldChanged, so setting a field
    // to what it already holds cannot start a round of changes.
    if (Text(id) == text) return;
    const std::string shown = IsMemo(id) ? Shown(text) : text;
    nrf_js_set_text(id.data(), Size(id), shown.data(), Size(shown));
    // Runs after the write, so a handler that reads the field sees the new text; before Bind there
    // is nobody to tell.
    if (presenter_ != nullptr) presenter_->FieldChanged(id);
}

bool TWebView::Checked(std::string_view id) const {
    return nrf_js_checked(id.data(), Size(id)) != 0;
}

void TWebView::SetChecked(std::string_view id, bool checked) {
    nrf_js_set_checked(id.data(), Size(id), checked ? 1 : 0);
}

void TWebView::Focus(std::string_view id) {
    nrf_js_focus(id.data(), Size(id), 0);
}

void TWebView::SelectAll(std::string_view id) {
    nrf_js_focus(id.data(), Size(id), 1);
}

}  // namespace nrf::web
