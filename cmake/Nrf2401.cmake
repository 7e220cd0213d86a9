# Generates the nRF2401 C include file from a ".nrf" configuration file at
# build time, with the nrf2401 command-line tool.
#
#   find_package(Nrf2401 CONFIG REQUIRED)     # or: include(Nrf2401)
#   nrf2401_generate_header(<target> <file.nrf> [<header>])
#
# Adds a custom command that runs `nrf2401 header <file.nrf> -o <header>`
# whenever the .nrf file (or the tool) has changed, makes <target> depend on
# the header, and puts the header's folder on <target>'s include path.
# <file.nrf> is relative to the current source folder; <header> defaults to
# nRF2401.h in the current binary folder, relative paths are taken there.
#
# The tool: the nrf2401 target when the same build makes it, otherwise the
# imported Nrf2401::nrf2401 of find_package(Nrf2401), otherwise the cache
# variable NRF2401_EXECUTABLE, looked up on the PATH when not set.
#
# The header defines its arrays (it does not only declare them): include it
# from one C file of the target.

include_guard(GLOBAL)

function(nrf2401_generate_header target nrf_file)
  if(NOT TARGET ${target})
    message(FATAL_ERROR "nrf2401_generate_header: '${target}' is not a target")
  endif()
  if(ARGC GREATER 3)
    message(FATAL_ERROR "nrf2401_generate_header: too many arguments: ${ARGN}")
  endif()
  set(header nRF2401.h)
  if(ARGC EQUAL 3)
    set(header "${ARGV2}")
  endif()
  get_filename_component(nrf_file "${nrf_file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(header "${header}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  get_filename_component(header_dir "${header}" DIRECTORY)

  if(TARGET nrf2401)
    set(tool "$<TARGET_FILE:nrf2401>")
    set(tool_dependency nrf2401)
  elseif(TARGET Nrf2401::nrf2401)
    set(tool "$<TARGET_FILE:Nrf2401::nrf2401>")
    set(tool_dependency "$<TARGET_FILE:Nrf2401::nrf2401>")
  else()
    find_program(NRF2401_EXECUTABLE nrf2401 DOC "The nrf2401 command-line tool")
    if(NOT NRF2401_EXECUTABLE)
      message(FATAL_ERROR "nrf2401 not found: install it (find_package(Nrf2401)) or set NRF2401_EXECUTABLE")
    endif()
    set(tool "${NRF2401_EXECUTABLE}")
    set(tool_dependency "${NRF2401_EXECUTABLE}")
  endif()

  add_custom_command(
    OUTPUT "${header}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${header_dir}"
    COMMAND "${tool}" header "${nrf_file}" -o "${header}"
    DEPENDS "${nrf_file}" ${tool_dependency}
    COMMENT "Generating ${header} from ${nrf_file}"
    VERBATIM)
  target_sources(${target} PRIVATE "${header}")
  target_include_directories(${target} PRIVATE "${header_dir}")
endfunction()
