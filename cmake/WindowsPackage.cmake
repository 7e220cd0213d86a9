# The Windows delivery: CPack's ZIP generator makes
# nrf2401-<version>-win64.zip from the install rules: bin/nrf2401.exe and
# the window bin/nrf2401-config.exe, the manual as plain text (nrf2401.txt, rendered from the manual page with
# groff), the CMake package (share/cmake/Nrf2401) and the licence.
#
#   cmake --build --preset windows && (cd build/windows && cpack)

find_program(NRF_GROFF groff)
set(NRF_MANUAL_TEXT "${PROJECT_BINARY_DIR}/nrf2401.txt")
if(NRF_GROFF)
  add_custom_command(
    OUTPUT "${NRF_MANUAL_TEXT}"
    COMMAND "${CMAKE_COMMAND}" "-DGROFF=${NRF_GROFF}" "-DPAGE=${PROJECT_BINARY_DIR}/src/cli/nrf2401.1"
            "-DTEXT=${NRF_MANUAL_TEXT}" -P "${CMAKE_CURRENT_LIST_DIR}/ManualText.cmake"
    DEPENDS "${PROJECT_BINARY_DIR}/src/cli/nrf2401.1" "${CMAKE_CURRENT_LIST_DIR}/ManualText.cmake"
    COMMENT "Rendering the manual page as text"
    VERBATIM)
  add_custom_target(nrf2401_manual_text ALL DEPENDS "${NRF_MANUAL_TEXT}")
  install(FILES "${NRF_MANUAL_TEXT}" DESTINATION .)
else()
  message(WARNING "groff not found: the zip goes without the manual (install groff-base)")
endif()

install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME nrf2401)
set(CPACK_PACKAGE_VENDOR "the nrf2401-config authors")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_FILE_NAME "nrf2401-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)  # unpacks into one folder of that name
set(CPACK_STRIP_FILES ON)
include(CPack)
