#pragma once
// Standard input as every command reads it: never more than a cap, so that
// a huge or endless stream ("yes | nrf2401 decode -") cannot take the
// memory, and with a stop as soon as the command knows the input is no good.

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "files/ConfigFile.h"

namespace nrf::cli {

// How messages name standard input, as compilers and the findings
// ("<stdin>:9: error: ...") do: "<stdin> is too large to be ...".
inline constexpr const char* kStandardInputName = "<stdin>";

// The same cap as a configuration file's: anything a command reads from
// standard input is a configuration file or something smaller.
inline constexpr std::size_t kMaxStandardInput = kMaxConfigurationFileSize;

enum class TInputEnd {
    Whole,     // everything up to the end, at most maxSize bytes
    TooLarge,  // more than maxSize bytes: text holds maxSize + 1 of them
    Stopped,   // stopAfter said so: text ends with the piece it was shown
};

// Reads `in` into text, piece by piece. stopAfter, when given, is shown each
// piece as it arrives (a callable with state of its own can follow the
// whole input) and returns true once the input so far can no longer be what
// the command wants. Nothing past maxSize + 1 bytes is ever read.
// Running out of memory throws ELoadError "standard input: Out of memory".
TInputEnd ReadStandardInput(std::istream& in, std::string& text, std::size_t maxSize = kMaxStandardInput,
                            const std::function<bool(std::string_view piece)>& stopAfter = {});

}  // namespace nrf::cli
