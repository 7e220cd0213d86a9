#include "DesignFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace nrf::ui {

namespace {

const QString kTahoma = QStringLiteral("Tahoma");
const QString kSubstitute = QStringLiteral("PT Sans");

QFont PixelFont(const QString& family) {
    QFont font(family);
    font.setPixelSize(11);
    return font;
}

TDesignFonts Resolve() {
    // One look at the installed families; QFontDatabase::hasFamily would run
    // fontconfig's alias substitution for every name that is missing.
    const QStringList families = QFontDatabase::families();
    QString window;  // empty: the system's sans-serif
    for (const QString& family : {kTahoma, kSubstitute}) {
        if (families.contains(family)) {
            window = family;
            break;
        }
    }
    TDesignFonts fonts{WindowFont(window), WindowFont(window)};
    for (const QString& arial : {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}) {
        if (families.contains(arial)) {
            fonts.Arial = PixelFont(arial);
            break;
        }
    }
    return fonts;
}

}  // namespace

QFont WindowFont(const QString& family) {
    QFont font = family.isEmpty() ? QFont() : QFont(family);
    font.setPixelSize(11);
    // Tahoma was drawn for whole-pixel advances: its blank is 3.42 pixels
    // wide unhinted but 3 on the design's screen. With the light hinting that
    // Qt uses by default on X11 and Wayland the blanks add up and the last
    // digit of the word falls out of its box (231 pixels where the box shows
    // 227); full hinting gives the design's 6-pixel digits and 3-pixel blanks
    // (225 pixels).
    if (font.family() == kTahoma) font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

const TDesignFonts& DesignFonts() {
    static const TDesignFonts fonts = Resolve();
    return fonts;
}

}  // namespace nrf::ui
