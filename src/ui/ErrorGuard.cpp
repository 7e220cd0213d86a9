/*
 * Prepares an error message for the box and shows it. ReportError passes the raw bytes through
 * WithFullStop, then FromCoreText, then ElideQuoted, so shortening counts decoded characters, not
 * bytes.
 */
#include "ErrorGuard.h"

#include <QStringDecoder>

#include "AppInfo.h"

namespace nrf::ui {

std::string WithFullStop(std::string message) {
    // Unsigned comparison, because the bytes of a non-ASCII character would be negative in a
    // signed char and get no full stop.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        message += '.';
    return message;
}

QString FromCoreText(const std::string& text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (!utf8.hasError()) return decoded;
    // Latin-1 maps every byte to a character, so this fallback cannot fail.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString ElideQuoted(const QString& message) {
    constexpr qsizetype kShown = 100;  // characters of the quoted text, "…" included
    const qsizetype open = message.indexOf(u'\'');
    const qsizetype close = message.lastIndexOf(u'\'');
    // A lone quote makes open equal close, giving a length of -1, and the message stays whole.
    if (open < 0 || close - open - 1 <= kShown) return message;
    qsizetype headEnd = open + 1 + kShown / 2;
    // The head keeps 50 characters and the tail 49; with the "…" that makes 100.
    qsizetype tailBegin = close - (kShown - 1 - kShown / 2);
    // Never split a character that takes two UTF-16 units.
    if (message.at(headEnd - 1).isHighSurrogate()) --headEnd;
    if (message.at(tailBegin).isLowSurrogate()) ++tailBegin;
    return message.left(headEnd) + u'\u2026' + message.mid(tailBegin);
}

void ReportError(IPlatform& platform, const std::string& message) {
    try {
        platform.ShowError(kApplicationTitle, ElideQuoted(FromCoreText(WithFullStop(message))));
    } catch (...) {
        // Nothing is left to report a failing report to.
    }
}

}  // namespace nrf::ui
