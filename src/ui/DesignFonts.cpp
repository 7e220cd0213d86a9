#include "DesignFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace nrf::ui {

namespace {

QFont PixelFont(const QString& family) {
    QFont font(family);
    font.setPixelSize(11);
    return font;
}

TDesignFonts Resolve() {
    // One look at the installed families; QFontDatabase::hasFamily would run
    // fontconfig's alias substitution for every name that is missing.
    const QStringList families = QFontDatabase::families();
    const QString tahoma = QStringLiteral("Tahoma");
    if (!families.contains(tahoma)) {
        const QString wineTahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
        if (QFile::exists(wineTahoma)) QFontDatabase::addApplicationFont(wineTahoma);
    }
    TDesignFonts fonts{PixelFont(tahoma), PixelFont(tahoma)};
    for (const QString& arial : {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}) {
        if (families.contains(arial)) {
            fonts.Arial = PixelFont(arial);
            break;
        }
    }
    return fonts;
}

}  // namespace

const TDesignFonts& DesignFonts() {
    static const TDesignFonts fonts = Resolve();
    return fonts;
}

}  // namespace nrf::ui
