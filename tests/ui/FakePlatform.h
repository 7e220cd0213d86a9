#pragma once
// Answers the window's boxes and dialogs at once and records them, so no
// test ever waits on a modal window.

#include <QString>
#include <QUrl>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "Platform.h"

namespace nrf::ui::test {

struct TShownBox {
    QString Title;
    QString Text;
};

class TFakePlatform final : public IPlatform {
public:
    void ShowError(const QString& title, const QString& text) override {
        Boxes.push_back({title, text});
        if (OnShowError) OnShowError(title, text);
    }
    std::optional<QString> GetSaveFileName(const TFileDialogSettings& settings) override {
        SaveRequests.push_back(settings);
        return Next(SaveAnswers);
    }
    std::optional<QString> GetOpenFileName(const TFileDialogSettings& settings) override {
        OpenRequests.push_back(settings);
        return Next(OpenAnswers);
    }
    void OpenUrl(const QUrl& url) override { Urls.push_back(url); }

    void Reset() {
        Boxes.clear();
        SaveRequests.clear();
        OpenRequests.clear();
        SaveAnswers.clear();
        OpenAnswers.clear();
        Urls.clear();
        OnShowError = nullptr;
    }

    std::vector<TShownBox> Boxes;
    std::vector<TFileDialogSettings> SaveRequests;
    std::vector<TFileDialogSettings> OpenRequests;
    // Answers in turn; an empty queue cancels.
    std::deque<std::optional<QString>> SaveAnswers;
    std::deque<std::optional<QString>> OpenAnswers;
    std::vector<QUrl> Urls;
    // Runs while the "box" is open, e.g. to see what a field holds then.
    std::function<void(const QString&, const QString&)> OnShowError;

private:
    static std::optional<QString> Next(std::deque<std::optional<QString>>& answers) {
        // Copies the QString, not the optional: GCC 12 at -O3 warns falsely
        // about an uninitialised optional<QString>.
        if (answers.empty()) return std::nullopt;
        const bool cancelled = !answers.front().has_value();
        const QString name = cancelled ? QString() : *answers.front();
        answers.pop_front();
        if (cancelled) return std::nullopt;
        return name;
    }
};

}  // namespace nrf::ui::test
