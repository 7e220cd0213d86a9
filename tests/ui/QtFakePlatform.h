#pragma once
// The one fake platform (tests/form/FakePlatform.h) for the Qt window's
// tests: it records and answers in Qt's types, as these tests compare them.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <string>
#include <vector>

#include "FakePlatform.h"

namespace nrf::ui::test {

// Texts as QString from UTF-8; paths as Qt names them (QFile's decoding of
// the file system's bytes) and back.
struct TQtTexts {
    using Text = QString;
    using Path = QString;
    using Url = QUrl;
    using TextList = QStringList;

    static Text FromText(const std::string& text) { return QString::fromStdString(text); }
    static Path FromPath(const std::string& path) {
        return QFile::decodeName(QByteArray::fromStdString(path));
    }
    static std::string ToPath(const Path& path) { return QFile::encodeName(path).toStdString(); }
    static Url FromUrl(const std::string& url) { return QUrl(QString::fromStdString(url)); }
    static TextList FromTextList(const std::vector<std::string>& texts) {
        QStringList list;
        for (const std::string& text : texts) list << QString::fromStdString(text);
        return list;
    }
};

using TFakePlatform = form::test::TFakePlatformOf<TQtTexts>;
using TShownBox = TFakePlatform::TShownBox;
using TAskedDialog = TFakePlatform::TAskedDialog;

}  // namespace nrf::ui::test
