#include "ErrorGuard.h"

#include <QStringDecoder>

#include "AppInfo.h"

namespace nrf::ui {

std::string WithFullStop(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        message += '.';
    return message;
}

QString FromCoreText(const std::string& text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (!utf8.hasError()) return decoded;
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void ReportError(IPlatform& platform, const std::string& message) {
    try {
        platform.ShowError(kApplicationTitle, FromCoreText(WithFullStop(message)));
    } catch (...) {
        // Nothing is left to report a failing report to.
    }
}

}  // namespace nrf::ui
