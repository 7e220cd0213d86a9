#pragma once
// The top-level error handler: every handler of the window runs inside
// Guarded(), which reports the core's errors in the application's box and
// lets the program go on.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "Platform.h"
#include "word/Errors.h"

namespace nrf::form {

// Title of the boxes in which errors are reported (no dash).
inline constexpr std::string_view kApplicationTitle = "nRF2401 Varnwick";

// The message as the box shows it: a "." is added when the last character's
// code is above that of "." (so "out of range !" stays as it is).
std::string WithFullStop(std::string message);

// The core's 8-bit texts as UTF-8: kept where they are valid UTF-8 (file
// names), read as Latin-1 otherwise (bytes from a field).
std::string CoreTextToUtf8(const std::string& text);

// A quoted text of more than 100 characters (a pasted megabyte, say) with
// its middle replaced by "…", so that the box fits the screen; the error
// itself keeps the whole text. The quoted text runs from the first "'" to
// the last. Characters are counted in UTF-16 units, as the toolkits count
// them, and none is split. Takes and gives UTF-8.
std::string ElideQuoted(const std::string& message);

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

}  // namespace nrf::form
