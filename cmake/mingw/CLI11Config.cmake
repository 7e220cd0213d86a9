# CLI11 for the MinGW cross build: the header-only library of Debian's
# libcli11-dev, seen through a folder that holds CLI/ alone. Debian's own
# CLI11 package would put the host's /usr/include on the include path, and
# with it glibc's headers in front of MinGW's.
find_path(NRF_CLI11_INCLUDE_DIR CLI/CLI.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT NRF_CLI11_INCLUDE_DIR)
  set(CLI11_FOUND FALSE)
  set(CLI11_NOT_FOUND_MESSAGE "CLI/CLI.hpp not found: install libcli11-dev")
  return()
endif()

set(_nrf_cli11_dir "${CMAKE_BINARY_DIR}/mingw-include/cli11")
file(MAKE_DIRECTORY "${_nrf_cli11_dir}")
file(CREATE_LINK "${NRF_CLI11_INCLUDE_DIR}/CLI" "${_nrf_cli11_dir}/CLI" SYMBOLIC)

if(NOT TARGET CLI11::CLI11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${_nrf_cli11_dir}")
endif()
set(CLI11_FOUND TRUE)
