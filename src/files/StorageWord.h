#pragma once
// What the portable header's --prefix and --storage may hold: the prefix
// names the header's macros, identifiers and the pins header of its
// clocking routine; the storage stands in each constant array's
// declaration, "const uint8_t STORAGE name[15]", and in the #define of the
// storage macro.

#include <cstddef>
#include <string>
#include <string_view>

namespace nrf {

// The longest name of a file that most file systems hold, in bytes.
inline constexpr std::size_t kMaxFileNameBytes = 255;

// Why a prefix cannot name the header's macros and identifiers, or "" when
// it can: it must be a C identifier, and neither its macros (upper case) nor
// its identifiers may be names that C or C++ reserve (a leading "_", "__"
// anywhere, a name the C library keeps for itself such as cnd_... or
// SIG_...); the file names made of it (PREFIX_pins.h) must fit in
// kMaxFileNameBytes.
std::string PrefixProblem(std::string_view prefix);

// Why a storage text cannot stand between "const uint8_t" and an array's
// name, or "" when it can. It is empty, or one of: an identifier that is no
// keyword of C or C++, such as a compiler's keyword that places data
// ("__code", "__flash", "__xdata") or a macro of one ("PROGMEM"); or
// "__attribute__((...))" with C tokens on one line inside - identifiers,
// numbers, string literals, , . : - and balanced brackets, such as
// "__attribute__((section(\".cfg\")))". Blanks may stand around it. A
// "const" (which the header writes already), a storage class such as
// "static", two words or a number would make the declaration no C.
std::string StorageProblem(std::string_view storage);

}  // namespace nrf
