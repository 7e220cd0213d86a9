#pragma once
// Answers the window's boxes and dialogs at once and records them, so no
// test ever waits on a modal window.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "form/Platform.h"

namespace nrf::form::test {

struct TShownBox {
    std::string Title;
    std::string Text;
    bool operator==(const TShownBox&) const = default;
};

class TFakePlatform final : public IPlatform {
public:
    void ShowError(const std::string& title, const std::string& text) override {
        Boxes.push_back({title, text});
        if (OnShowError) OnShowError(title, text);
    }
    std::optional<std::string> GetSaveFileName(const TFileDialogSettings& settings) override {
        SaveRequests.push_back(settings);
        return Answer(SaveAnswers, settings);
    }
    std::optional<std::string> GetOpenFileName(const TFileDialogSettings& settings) override {
        OpenRequests.push_back(settings);
        return Answer(OpenAnswers, settings);
    }
    void OpenUrl(const std::string& url) override { Urls.push_back(url); }
    void Quit() override { ++Quits; }

    std::vector<TShownBox> Boxes;
    // What a dialog said about a path it refused while it stayed open.
    std::vector<TShownBox> DialogMessages;
    std::vector<TFileDialogSettings> SaveRequests;
    std::vector<TFileDialogSettings> OpenRequests;
    // Answers in turn; an empty queue cancels.
    std::deque<std::optional<std::string>> SaveAnswers;
    std::deque<std::optional<std::string>> OpenAnswers;
    std::vector<std::string> Urls;
    int Quits = 0;
    // Runs while the "box" is open, e.g. to see what a field holds then.
    std::function<void(const std::string&, const std::string&)> OnShowError;

private:
    // As a real dialog does: a path that the check refuses is not taken; the
    // dialog says why and stays open for the next answer.
    std::optional<std::string> Answer(std::deque<std::optional<std::string>>& answers,
                                      const TFileDialogSettings& settings) {
        for (;;) {
            if (answers.empty()) return std::nullopt;
            std::optional<std::string> path = answers.front();
            answers.pop_front();
            if (!path || !settings.CheckPath) return path;
            const std::string refusal = settings.CheckPath(*path);
            if (refusal.empty()) return path;
            DialogMessages.push_back({settings.Title, refusal});
        }
    }
};

}  // namespace nrf::form::test
