#pragma once
// What every window shows, for the tests of the presenter and of the Win32
// window alike: the boxes' titles, and the result boxes for the default
// settings.

#include <string>

namespace nrf::form::test {

inline const std::string kErrorTitle = "nRF2401 Varnwick";    // a box of an error
inline const std::string kCheckTitle = "nRF2401 - Varnwick";  // a box of a field's check
inline const std::string kDefaultByteCode = " 00 00 00 00 00 00 00 00 00 00 00 00 00 6F 01";
inline const std::string kDefaultCArray =
    "0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6F, 0x01";

}  // namespace nrf::form::test
