# nrf_add_man_page(<page.N.in> COMPONENT <component>)
#
# Configures a manual page (@PROJECT_VERSION@ and the like) into the current
# binary folder as <page.N>, compresses it as Debian wants it installed
# (gzip -9n: no name, no time stamp, so every build gives the same bytes) and
# installs <page.N>.gz into man/manN with the component. On Windows only the
# page is configured.

include_guard(GLOBAL)

find_program(NRF_GZIP gzip REQUIRED)

function(nrf_add_man_page source)
  cmake_parse_arguments(PARSE_ARGV 1 M "" "COMPONENT" "")
  get_filename_component(page_name "${source}" NAME_WLE)
  if(NOT page_name MATCHES "\\.([1-9])$")
    message(FATAL_ERROR "nrf_add_man_page: '${source}' is not named <page>.<section>.in")
  endif()
  set(section "${CMAKE_MATCH_1}")
  set(page "${CMAKE_CURRENT_BINARY_DIR}/${page_name}")
  configure_file("${source}" "${page}" @ONLY)
  # Windows has no man: its zip carries the page as text (WindowsPackage.cmake).
  if(WIN32)
    return()
  endif()
  add_custom_command(
    OUTPUT "${page}.gz"
    COMMAND "${NRF_GZIP}" -9 -n -k -f "${page}"
    DEPENDS "${page}"
    COMMENT "Compressing ${page_name}"
    VERBATIM)
  add_custom_target(man_${page_name} ALL DEPENDS "${page}.gz")
  install(FILES "${page}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man${section}" COMPONENT ${M_COMPONENT})
endfunction()
