# nrf_add_man_page(<page.N.in> COMPONENT <component>)
#
# Configures a manual page (@NRF_MAN_DATE@, @NRF_MAN_VERSION@ and the like)
# into the current binary folder as <page.N>, compresses it as Debian wants it installed
# (gzip -9n: no name, no time stamp, so every build gives the same bytes) and
# installs <page.N>.gz into man/manN with the component. On Windows only the
# page is configured.

include_guard(GLOBAL)

find_program(NRF_GZIP gzip REQUIRED)

# The pages' date (.TH), the same for every build of the same sources:
# SOURCE_DATE_EPOCH when the build sets it (Debian's builds do, from the
# changelog), else the date of the last commit, else NRF_RELEASE_DATE.
set(NRF_RELEASE_DATE "2026-12-16" CACHE STRING "Date of the release, for the manual pages without git")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  string(TIMESTAMP NRF_MAN_DATE "%Y-%m-%d" UTC)  # reads SOURCE_DATE_EPOCH
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%cs
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE NRF_MAN_DATE
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE git_result)
  endif()
  if(NOT GIT_FOUND OR NOT git_result EQUAL 0 OR NOT NRF_MAN_DATE MATCHES "^[0-9]+-[0-9]+-[0-9]+$")
    set(NRF_MAN_DATE "${NRF_RELEASE_DATE}")
  endif()
endif()
# The version the pages give: three parts, as nrf2401 --version says it.
set(NRF_MAN_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")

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
