#include "cli/StandardInput.h"

#include <algorithm>
#include <istream>
#include <new>

#include "files/FileErrors.h"

namespace nrf::cli {

TInputEnd ReadStandardInput(std::istream& in, std::string& text, std::size_t maxSize,
                            const std::function<bool(std::string_view piece)>& stopAfter) {
    // Small pieces: a stop comes soon after the input goes wrong.
    constexpr std::size_t kPiece = 4096;
    text.clear();
    try {
        while (text.size() <= maxSize) {
            const std::size_t before = text.size();
            const std::size_t want = std::min(kPiece, maxSize + 1 - before);
            text.resize(before + want);
            in.read(text.data() + before, static_cast<std::streamsize>(want));
            const auto got = static_cast<std::size_t>(in.gcount());
            text.resize(before + got);
            if (got == 0) return TInputEnd::Whole;
            if (stopAfter && stopAfter(std::string_view(text).substr(before))) return TInputEnd::Stopped;
        }
    } catch (const std::bad_alloc&) {
        text.clear();
        text.shrink_to_fit();
        throw ELoadError::OutOfMemory(kStandardInputName);
    }
    return TInputEnd::TooLarge;
}

}  // namespace nrf::cli
