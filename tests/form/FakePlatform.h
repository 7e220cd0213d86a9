#pragma once
// Answers the window's boxes and dialogs at once and records them, so no
// test ever waits on a modal window. One fake for every window's tests:
// the presenter's and the Win32 window's record the presenter's own
// std::string texts (TFakePlatform below); the Qt window's record Qt's
// types, as its tests compare them (tests/ui/QtFakePlatform.h gives the
// conversions).
//
// The scenario runners' platform (tests/behaviour/ScriptedPlatform.h) is
// another thing: the scenario answers there, and a refused path is a
// failure of the scenario, not a message recorded for the test.

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "form/Platform.h"

namespace nrf::form::test {

// The types a test compares, and the conversions from what the presenter
// passes: UTF-8 texts, the file system's bytes for paths, the address of a
// page. Here all std::string, as the presenter has them.
struct TStdTexts {
    using Text = std::string;
    using Path = std::string;
    using Url = std::string;
    using TextList = std::vector<std::string>;

    static Text FromText(const std::string& text) { return text; }
    static Path FromPath(const std::string& path) { return path; }
    static std::string ToPath(const Path& path) { return path; }
    static Url FromUrl(const std::string& url) { return url; }
    static TextList FromTextList(const std::vector<std::string>& texts) { return texts; }
};

template <class TTexts>
struct TShownBoxOf {
    typename TTexts::Text Title;
    typename TTexts::Text Text;
    bool operator==(const TShownBoxOf&) const = default;
};

// What GoogleTest prints for a box: "title|text".
template <class TTexts>
void PrintTo(const TShownBoxOf<TTexts>& box, std::ostream* os) {
    *os << box.Title << '|' << box.Text;
}

// A file dialog as it was asked for.
template <class TTexts>
struct TAskedDialogOf {
    typename TTexts::Text Title;
    typename TTexts::TextList Filters;
    typename TTexts::Text DefaultSuffix;
    typename TTexts::Path FileName;
    bool MustExist = false;
};

template <class TTexts>
class TFakePlatformOf final : public IPlatform {
public:
    using TText = typename TTexts::Text;
    using TPath = typename TTexts::Path;
    using TShownBox = TShownBoxOf<TTexts>;
    using TAskedDialog = TAskedDialogOf<TTexts>;

    void ShowError(const std::string& title, const std::string& text) override {
        Boxes.push_back({TTexts::FromText(title), TTexts::FromText(text)});
        if (OnShowError) OnShowError(Boxes.back().Title, Boxes.back().Text);
    }
    std::optional<std::string> GetSaveFileName(const TFileDialogSettings& settings) override {
        SaveRequests.push_back(Asked(settings));
        return Answer(SaveAnswers, settings);
    }
    std::optional<std::string> GetOpenFileName(const TFileDialogSettings& settings) override {
        OpenRequests.push_back(Asked(settings));
        return Answer(OpenAnswers, settings);
    }
    void OpenUrl(const std::string& url) override { Urls.push_back(TTexts::FromUrl(url)); }
    void Quit() override { ++Quits; }

    // As new, for a test that goes on with the same window.
    void Reset() {
        Boxes.clear();
        DialogMessages.clear();
        SaveRequests.clear();
        OpenRequests.clear();
        SaveAnswers.clear();
        OpenAnswers.clear();
        Urls.clear();
        Quits = 0;
        OnShowError = nullptr;
    }

    std::vector<TShownBox> Boxes;
    // What a dialog said about a path it refused while it stayed open.
    std::vector<TShownBox> DialogMessages;
    std::vector<TAskedDialog> SaveRequests;
    std::vector<TAskedDialog> OpenRequests;
    // Answers in turn; an empty queue cancels.
    std::deque<std::optional<TPath>> SaveAnswers;
    std::deque<std::optional<TPath>> OpenAnswers;
    std::vector<typename TTexts::Url> Urls;
    int Quits = 0;
    // Runs while the "box" is open, e.g. to see what a field holds then.
    std::function<void(const TText&, const TText&)> OnShowError;

private:
    static TAskedDialog Asked(const TFileDialogSettings& settings) {
        return {TTexts::FromText(settings.Title), TTexts::FromTextList(settings.Filters),
                TTexts::FromText(settings.DefaultSuffix), TTexts::FromPath(settings.FileName),
                settings.MustExist};
    }

    // As a real dialog does: a path that the check refuses is not taken; the
    // dialog says why and stays open for the next answer.
    std::optional<std::string> Answer(std::deque<std::optional<TPath>>& answers,
                                      const TFileDialogSettings& settings) {
        for (;;) {
            // Copies the path, not the optional: GCC 12 at -O3 warns falsely
            // about an uninitialised optional<QString>.
            if (answers.empty()) return std::nullopt;
            const bool cancelled = !answers.front().has_value();
            const TPath path = cancelled ? TPath() : *answers.front();
            answers.pop_front();
            if (cancelled) return std::nullopt;
            const std::string chosen = TTexts::ToPath(path);
            if (!settings.CheckPath) return chosen;
            const std::string refusal = settings.CheckPath(chosen);
            if (refusal.empty()) return chosen;
            DialogMessages.push_back({TTexts::FromText(settings.Title), TTexts::FromText(refusal)});
        }
    }
};

using TFakePlatform = TFakePlatformOf<TStdTexts>;
using TShownBox = TFakePlatform::TShownBox;
using TAskedDialog = TFakePlatform::TAskedDialog;

}  // namespace nrf::form::test
