# Cross build for 64-bit Windows with Debian's MinGW-w64 compiler
# (g++-mingw-w64-x86-64-posix: the POSIX-threads variant, whose libstdc++ has
# std::thread and std::mutex). Programs link libstdc++, libgcc and
# winpthreads statically, so nrf2401.exe runs on its own, with no DLL beside it.
#
# Tests run under Wine (wine64): ctest and gtest_discover_tests start every
# .exe through CMAKE_CROSSCOMPILING_EMULATOR, a wrapper that keeps Wine
# headless, quiet and bounded in time, in a Wine prefix inside the build folder.
#
#   cmake --preset windows && cmake --build --preset windows && ctest --preset windows

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(NRF_MINGW_TRIPLE x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER ${NRF_MINGW_TRIPLE}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER ${NRF_MINGW_TRIPLE}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER ${NRF_MINGW_TRIPLE}-windres)

# Headers, libraries and packages come from the MinGW tree only: the host's
# /usr/include and /usr/lib are Linux's and must never reach this compiler.
# Header-only and source packages of the host are brought in on purpose
# (cmake/mingw/).
set(CMAKE_FIND_ROOT_PATH /usr/${NRF_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Wine: Debian's wine64 package installs the loader outside the PATH.
find_program(NRF_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(NRF_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh;${NRF_WINE64};${CMAKE_BINARY_DIR}/wine-prefix")
endif()
