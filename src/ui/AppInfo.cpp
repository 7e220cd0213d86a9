/*
 * Turns build-time macros into the version label and the website address, giving empty text where
 * a macro is undefined or the version does not parse.
 */
#include "AppInfo.h"

#include <QStringList>

#include "Version.h"

namespace nrf::ui {

QString VersionLabelText(const char* version) {
    if (version == nullptr || *version == '\0') return {};
    const QStringList parts = QString::fromLatin1(version).split(u'.');
    if (parts.size() > 4) return {};
    unsigned numbers[4] = {0, 0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        // Each part is 16 bits wide in a file version.
        const uint value = parts[i].toUInt(&ok, 10);
        // toUInt accepts a leading plus sign, hence the separate test; an empty part, as in
        // "1..2", fails through ok.
        if (!ok || value > 0xFFFFu || parts[i].startsWith(u'+')) return {};
        numbers[i] = value;
    }
    return QStringLiteral("%1.%2.%3.%4").arg(numbers[0]).arg(numbers[1]).arg(numbers[2]).arg(numbers[3]);
}

QString VersionLabelText() {
#ifdef NRF_VERSION_STRING
    return VersionLabelText(NRF_VERSION_STRING);
#else
    return {};
#endif
}

QString WebsiteUrl() {
#ifdef NRF_WEBSITE_URL
    return QStringLiteral(NRF_WEBSITE_URL);
#else
    return {};
#endif
}

}  // namespace nrf::ui
