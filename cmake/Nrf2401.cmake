# Generates the nRF2401 C include file from a ".nrf" configuration file at
# build time, with the nrf2401 command-line tool.
#
#   find_package(Nrf2401 CONFIG REQUIRED)     # or: include(Nrf2401)
#   nrf2401_generate_header(<target> <file.nrf> [<header>]
#                           [STYLE classic|portable] [PREFIX <name>] [SOURCE <file.c>])
#
# Adds a custom command that runs `nrf2401 header <file.nrf> -o <header>`
# whenever the .nrf file (or the tool) has changed, makes <target> depend on
# the header, and puts the header's folder on <target>'s include path.
# <file.nrf> is relative to the current source folder; <header> defaults to
# nRF2401.h in the current binary folder, relative paths are taken there.
#
# STYLE classic (the default) writes the window's file, byte for byte: it
# defines its arrays (it does not only declare them), so include it from one
# C file of the target. STYLE portable writes the guarded header with
# const uint8_t arrays; PREFIX <name> puts <name>_ (macros: upper case) before
# every name it defines, so that two radios' headers fit in one program, and
# SOURCE <file.c> (relative to the current binary folder) puts the array
# definitions into that C file, which is added to <target>'s sources, so that
# any number of the target's files may include the header. PREFIX and SOURCE
# need STYLE portable.
#
# The tool: the nrf2401 target when the same build makes it, otherwise the
# cache variable NRF2401_EXECUTABLE when it is set, otherwise the imported
# Nrf2401::nrf2401 of find_package(Nrf2401), otherwise nrf2401 looked up on
# the PATH (into NRF2401_EXECUTABLE). On Windows the tool is nrf2401.exe.

include_guard(GLOBAL)

function(nrf2401_generate_header target nrf_file)
  if(NOT TARGET ${target})
    message(FATAL_ERROR "nrf2401_generate_header: '${target}' is not a target")
  endif()
  cmake_parse_arguments(PARSE_ARGV 2 NRF "" "STYLE;PREFIX;SOURCE" "")
  list(LENGTH NRF_UNPARSED_ARGUMENTS extra)
  if(extra GREATER 1)
    message(FATAL_ERROR "nrf2401_generate_header: too many arguments: ${NRF_UNPARSED_ARGUMENTS}")
  endif()
  set(header nRF2401.h)
  if(extra EQUAL 1)
    set(header "${NRF_UNPARSED_ARGUMENTS}")
  endif()
  foreach(keyword STYLE PREFIX SOURCE)
    if(keyword IN_LIST NRF_KEYWORDS_MISSING_VALUES)
      message(FATAL_ERROR "nrf2401_generate_header: ${keyword} needs a value")
    endif()
  endforeach()
  if(NOT DEFINED NRF_STYLE)
    set(NRF_STYLE classic)
  endif()
  if(NOT NRF_STYLE MATCHES "^(classic|portable)$")
    message(FATAL_ERROR "nrf2401_generate_header: STYLE '${NRF_STYLE}' is not classic or portable")
  endif()
  # classic goes without the option, so that older tools keep working.
  set(style_args)
  if(NRF_STYLE STREQUAL "portable")
    set(style_args --style portable)
  endif()
  set(outputs)
  if(DEFINED NRF_PREFIX)
    if(NOT NRF_STYLE STREQUAL "portable")
      message(FATAL_ERROR "nrf2401_generate_header: PREFIX needs STYLE portable")
    endif()
    if(NOT NRF_PREFIX MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
      message(FATAL_ERROR "nrf2401_generate_header: PREFIX '${NRF_PREFIX}' is not a C identifier")
    endif()
    list(APPEND style_args --prefix ${NRF_PREFIX})
  endif()

  get_filename_component(nrf_file "${nrf_file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(header "${header}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  get_filename_component(header_dir "${header}" DIRECTORY)
  set(make_dirs COMMAND "${CMAKE_COMMAND}" -E make_directory "${header_dir}")
  if(DEFINED NRF_SOURCE)
    if(NOT NRF_STYLE STREQUAL "portable")
      message(FATAL_ERROR "nrf2401_generate_header: SOURCE needs STYLE portable")
    endif()
    get_filename_component(source "${NRF_SOURCE}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    get_filename_component(source_dir "${source}" DIRECTORY)
    list(APPEND make_dirs COMMAND "${CMAKE_COMMAND}" -E make_directory "${source_dir}")
    list(APPEND style_args --source "${source}")
    list(APPEND outputs "${source}")
  endif()

  if(TARGET nrf2401)
    set(tool "$<TARGET_FILE:nrf2401>")
    set(tool_dependency nrf2401)
  elseif(NRF2401_EXECUTABLE)
    # Given by the user, it wins over the package's: another build of the
    # tool, or a wrapper that runs it (an emulator).
    set(tool "${NRF2401_EXECUTABLE}")
    set(tool_dependency "${NRF2401_EXECUTABLE}")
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
    OUTPUT "${header}" ${outputs}
    ${make_dirs}
    COMMAND "${tool}" header "${nrf_file}" -o "${header}" ${style_args}
    DEPENDS "${nrf_file}" ${tool_dependency}
    COMMENT "Generating ${header} from ${nrf_file}"
    VERBATIM)
  target_sources(${target} PRIVATE "${header}" ${outputs})
  target_include_directories(${target} PRIVATE "${header_dir}")
endfunction()
