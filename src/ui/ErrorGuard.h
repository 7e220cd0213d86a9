#pragma once
// The top-level error handler: every handler of the window runs inside
// Guarded(), which reports the core's errors in the application's box and
// lets the program go on.

#include <QString>
#include <exception>
#include <string>
#include <utility>

#include "Platform.h"
#include "word/Errors.h"

namespace nrf::ui {

// The message as the box shows it: a "." is added when the last character's
// code is above that of "." (so "out of range !" stays as it is).
std::string WithFullStop(std::string message);

// The core's 8-bit texts: UTF-8 where they are valid UTF-8 (file names),
// Latin-1 otherwise (bytes from a field).
QString FromCoreText(const std::string& text);

// A quoted text of more than 100 characters (a pasted megabyte, say) with
// its middle replaced by "…", so that the box fits the screen; the error
// itself keeps the whole text. The quoted text runs from the first "'" to
// the last.
QString ElideQuoted(const QString& message);

// Shows the box of the top-level handler for an error message.
void ReportError(IPlatform& platform, const std::string& message);

// Runs the handler; an error that leaves it is reported and goes no further.
template <class Handler>
void Guarded(IPlatform& platform, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const nrf::Error& e) {
        ReportError(platform, e.what());
    } catch (const std::exception& e) {
        // Not raised on purpose; still better shown than ending the program.
        ReportError(platform, e.what());
    }
}

}  // namespace nrf::ui
