/*
 * Gathers a stream up to cap bytes; false means more came and was cut off.
 */
#include "cli/StandardInput.h"

#include <istream>

namespace nrf::cli {

bool ReadStandardInput(std::istream& in, std::string& text, std::size_t cap) {
    text.clear();
    char buffer[64 * 1024];
    // The last piece, shorter than the buffer, fails the read but still counts.
    while (text.size() <= cap && in.read(buffer, sizeof buffer).gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (text.size() <= cap) return true;
    text.resize(cap);
    return false;
}

}  // namespace nrf::cli
