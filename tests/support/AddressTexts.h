#pragma once
// Five address texts for the case tables, most significant first. A call
// rather than a braced list, so that a case's one-line lambda reads the same
// under clang-format 14 and 19 (14 breaks a lambda whose body holds a braced
// list, 19 joins it).

#include <string>
#include <utility>

#include "word/RadioSettings.h"

namespace nrf::test {

inline TAddressTexts AddressTexts(std::string a, std::string b, std::string c, std::string d, std::string e) {
    return {std::move(a), std::move(b), std::move(c), std::move(d), std::move(e)};
}

}  // namespace nrf::test
