#pragma once
// Answers the window's boxes and dialogs at once and records them, so no
// test ever waits on a modal window. Records and answers in Qt's types, as
// the window's tests compare them.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "form/Platform.h"

namespace nrf::ui::test {

struct TShownBox {
    QString Title;
    QString Text;
};

// A file dialog as it was asked for.
struct TAskedDialog {
    QString Title;
    QStringList Filters;
    QString DefaultSuffix;
    QString FileName;
    bool MustExist = false;
};

class TFakePlatform final : public form::IPlatform {
public:
    void ShowError(const std::string& title, const std::string& text) override {
        Boxes.push_back({QString::fromStdString(title), QString::fromStdString(text)});
        if (OnShowError) OnShowError(Boxes.back().Title, Boxes.back().Text);
    }
    std::optional<std::string> GetSaveFileName(const form::TFileDialogSettings& settings) override {
        SaveRequests.push_back(Asked(settings));
        return Answer(SaveAnswers, settings);
    }
    std::optional<std::string> GetOpenFileName(const form::TFileDialogSettings& settings) override {
        OpenRequests.push_back(Asked(settings));
        return Answer(OpenAnswers, settings);
    }
    void OpenUrl(const std::string& url) override { Urls.push_back(QUrl(QString::fromStdString(url))); }
    void Quit() override { ++Quits; }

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
    std::deque<std::optional<QString>> SaveAnswers;
    std::deque<std::optional<QString>> OpenAnswers;
    std::vector<QUrl> Urls;
    int Quits = 0;
    // Runs while the "box" is open, e.g. to see what a field holds then.
    std::function<void(const QString&, const QString&)> OnShowError;

private:
    static TAskedDialog Asked(const form::TFileDialogSettings& settings) {
        QStringList filters;
        for (const std::string& filter : settings.Filters) filters << QString::fromStdString(filter);
        return {QString::fromStdString(settings.Title), filters,
                QString::fromStdString(settings.DefaultSuffix),
                QFile::decodeName(QByteArray::fromStdString(settings.FileName)), settings.MustExist};
    }

    // As a real dialog does: a path that the check refuses is not taken; the
    // dialog says why and stays open for the next answer.
    std::optional<std::string> Answer(std::deque<std::optional<QString>>& answers,
                                      const form::TFileDialogSettings& settings) {
        for (;;) {
            std::optional<QString> path = Next(answers);
            if (!path) return std::nullopt;
            const std::string chosen = QFile::encodeName(*path).toStdString();
            if (!settings.CheckPath) return chosen;
            const std::string refusal = settings.CheckPath(chosen);
            if (refusal.empty()) return chosen;
            DialogMessages.push_back(
                {QString::fromStdString(settings.Title), QString::fromStdString(refusal)});
        }
    }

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
