#include <iostream>

#include "cli/Nrf2401.h"

int main(int argc, char** argv) {
    // Nothing here reads stdio through C, so the C++ streams need not keep in step with it.
    std::ios::sync_with_stdio(false);
    return nrf::cli::RunNrf2401(argc, argv, std::cout, std::cerr);
}
