#pragma once
// The window's fonts: Tahoma 11 pixels (8 point at 96 dots per inch) and,
// for three labels, Arial of the same size. Where Tahoma is missing,
// Debian's metric-compatible Tahoma from fonts-wine is loaded when
// installed, else the system's sans-serif stands in. Where Arial is missing,
// its metric twin Liberation Sans is used, else the window's font, which
// keeps those labels as narrow as the design places them.

#include <QFont>

namespace nrf::ui {

struct TDesignFonts {
    QFont Window;
    QFont Arial;
};

// Resolved once per run.
const TDesignFonts& DesignFonts();

}  // namespace nrf::ui
