// nrf2401.exe: wmain (linked with -municode) takes the arguments in UTF-16,
// as Windows holds them, so that no name is lost to the ANSI code page.
#include <iostream>

#include "cli/ConsoleWin32.h"
#include "cli/Nrf2401.h"

int wmain(int argc, wchar_t** argv) {
    // Nothing here reads stdio through C, so the C++ streams need not keep in step with it.
    std::ios::sync_with_stdio(false);
    const nrf::cli::TStandardStreams streams;
    return nrf::cli::RunNrf2401(nrf::cli::ArgsFromWide(argc, argv), std::cin, std::cout, std::cerr);
}
