#pragma once
// The window's fonts: Tahoma 11 pixels (8 point at 96 dots per inch) and,
// for three labels, Arial of the same size.
//
// Where Tahoma is missing, PT Sans (Debian's fonts-paratype, installed by
// the set-up) stands in: its digits are 5.98 pixels wide against Tahoma's 6
// and its blank 2.9 against 3, so the configuration word of digits is about
// 223 pixels wide, as on the design's screen, and fits the 233-pixel
// "Configuration Word" box. Debian's other sans faces are wider (docs/window.md,
// "Fonts"). Without either, the system's sans-serif stands in.
//
// Where Arial is missing, its metric twin Liberation Sans is used, else the
// window's font, which keeps those labels as narrow as the design places
// them.

#include <QFont>
#include <QString>

namespace nrf::ui {

struct TDesignFonts {
    QFont Window;
    QFont Arial;
};

// Resolved once per run.
const TDesignFonts& DesignFonts();

// The window's font in this family at the design size, drawn the way the
// window draws it (see DesignFonts.cpp for Tahoma's hinting).
QFont WindowFont(const QString& family);

}  // namespace nrf::ui
