# Generates the nRF2401 C include file from a ".nrf" configuration file at
# build time, with the nrf2401 command-line tool.
#
#   find_package(Nrf2401 CONFIG REQUIRED)     # or: include(Nrf2401)
#   nrf2401_generate_header(<target> <file.nrf> [<header>]
#                           [STYLE classic|portable] [PREFIX <name>] [SOURCE <file.c>]
#                           [STORAGE <tokens>] [NO_BUFFERS] [DRIVER [PINS_DIR <folder>]])
#
# Runs `nrf2401 header <file.nrf> -o <header>` at build time whenever the
# .nrf file (or the tool) has changed, makes <target> depend on it, and puts
# the header's folder on <target>'s include path. <file.nrf> is relative to
# the current source folder; <header> defaults to nRF2401.h in the current
# binary folder, relative paths are taken there. The tool leaves a header
# that would not change as it is, so a touched .nrf file recompiles nothing.
# The header's comment names the .nrf file by its path relative to the
# project, or by its name alone when it lies outside, so that every checkout
# generates the same file. Each header is generated once, by one custom
# target, however many targets call this function for it (with the same
# arguments).
#
# STYLE classic (the default) writes the window's file, byte for byte: it
# defines its arrays (it does not only declare them), so include it from one
# C file of the target. STYLE portable writes the guarded header with
# const uint8_t arrays, every name after the namespace NRF2401_/nrf2401_.
# With it:
#   PREFIX <name>     the namespace <name>_ instead (macros: upper case), so
#                     that two radios' headers fit in one program;
#   SOURCE <file.c>   (relative to the current binary folder) puts the array
#                     definitions into that C file, which joins <target>'s
#                     sources (compiled as C++ in a project without C), so
#                     that any number of the target's files may include the
#                     header;
#   STORAGE <tokens>  the default of the storage macro that places the
#                     constant arrays: PROGMEM, __code, ...;
#   NO_BUFFERS        no payload buffers, only their sizes;
#   DRIVER            the clocking routine too, with pins from <name>_pins.h
#                     (nrf2401_pins.h without PREFIX), which the firmware
#                     writes: the folder of the .nrf file goes on <target>'s
#                     include path, so that a pin header beside it is found;
#   PINS_DIR <folder> (with DRIVER; relative to the current source folder)
#                     the folder that holds the pin header instead.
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
  cmake_parse_arguments(PARSE_ARGV 2 NRF "NO_BUFFERS;DRIVER" "STYLE;PREFIX;SOURCE;STORAGE;PINS_DIR" "")
  list(LENGTH NRF_UNPARSED_ARGUMENTS extra)
  if(extra GREATER 1)
    message(FATAL_ERROR "nrf2401_generate_header: too many arguments: ${NRF_UNPARSED_ARGUMENTS}")
  endif()
  set(header nRF2401.h)
  if(extra EQUAL 1)
    set(header "${NRF_UNPARSED_ARGUMENTS}")
  endif()
  foreach(keyword STYLE PREFIX SOURCE PINS_DIR)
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
  if(DEFINED NRF_PINS_DIR AND NOT NRF_DRIVER)
    message(FATAL_ERROR "nrf2401_generate_header: PINS_DIR needs DRIVER")
  endif()
  foreach(keyword PREFIX SOURCE STORAGE NO_BUFFERS DRIVER)
    if((DEFINED NRF_${keyword} AND NOT NRF_${keyword} STREQUAL "FALSE") AND NOT NRF_STYLE STREQUAL "portable")
      message(FATAL_ERROR "nrf2401_generate_header: ${keyword} needs STYLE portable")
    endif()
  endforeach()
  if(DEFINED NRF_PREFIX)
    if(NOT NRF_PREFIX MATCHES "^[A-Za-z][A-Za-z0-9_]*$")
      message(FATAL_ERROR "nrf2401_generate_header: PREFIX '${NRF_PREFIX}' is not a C identifier that starts with a letter")
    endif()
    list(APPEND style_args --prefix ${NRF_PREFIX})
  endif()
  if(DEFINED NRF_STORAGE)
    # The tool refuses what a declaration cannot hold.
    list(APPEND style_args "--storage=${NRF_STORAGE}")
  endif()
  if(NRF_NO_BUFFERS)
    list(APPEND style_args --no-buffers)
  endif()
  if(NRF_DRIVER)
    list(APPEND style_args --driver)
  endif()

  get_filename_component(nrf_file "${nrf_file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(header "${header}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  get_filename_component(header_dir "${header}" DIRECTORY)
  set(make_dirs COMMAND "${CMAKE_COMMAND}" -E make_directory "${header_dir}")
  set(outputs)
  if(DEFINED NRF_SOURCE)
    get_filename_component(source "${NRF_SOURCE}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    get_filename_component(source_dir "${source}" DIRECTORY)
    list(APPEND make_dirs COMMAND "${CMAKE_COMMAND}" -E make_directory "${source_dir}")
    list(APPEND style_args --source "${source}")
    list(APPEND outputs "${source}")
  endif()

  # The .nrf file as the header's comment names it: relative to the project,
  # or its name alone; the tool runs where that name leads to the file.
  file(RELATIVE_PATH nrf_name "${PROJECT_SOURCE_DIR}" "${nrf_file}")
  set(nrf_dir "${PROJECT_SOURCE_DIR}")
  if(nrf_name MATCHES "^\\.\\./" OR IS_ABSOLUTE "${nrf_name}")
    get_filename_component(nrf_name "${nrf_file}" NAME)
    get_filename_component(nrf_dir "${nrf_file}" DIRECTORY)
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

  # One custom target per header generates it; a second call for the same
  # header (another target that includes it) only depends on that target, so
  # that no generator runs the tool twice. The stamp keeps the header's own
  # time stamp free: the tool leaves an unchanged header untouched.
  string(MD5 key "${header}")
  set(generator_target "nrf2401_header_${key}")
  set(signature "${nrf_file};${style_args}")
  if(TARGET ${generator_target})
    get_property(before TARGET ${generator_target} PROPERTY NRF2401_SIGNATURE)
    if(NOT before STREQUAL signature)
      message(FATAL_ERROR "nrf2401_generate_header: ${header} is generated already, with other arguments")
    endif()
  else()
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${generator_target}.stamp")
    set(run_tool
      ${make_dirs}
      COMMAND "${tool}" header "${nrf_name}" -o "${header}" ${style_args}
      WORKING_DIRECTORY "${nrf_dir}"
      DEPENDS "${nrf_file}" ${tool_dependency}
      COMMENT "Generating ${header} from ${nrf_name}"
      VERBATIM)
    if(CMAKE_GENERATOR MATCHES "Ninja")
      # Ninja remakes a missing byproduct and, with the stamp, keeps a
      # header the tool left alone from rerunning the rule.
      add_custom_command(OUTPUT "${stamp}" BYPRODUCTS "${header}" ${outputs}
        ${run_tool} COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}")
    else()
      # Make and the IDE generators remake only a missing output, not a
      # missing byproduct: the header is the output, so that a deleted one
      # is made again. A touched .nrf file reruns the tool, which writes
      # nothing new, so nothing recompiles.
      set(stamp "${header}")
      add_custom_command(OUTPUT "${header}" ${outputs} ${run_tool})
    endif()
    add_custom_target(${generator_target} DEPENDS "${stamp}")
    set_property(TARGET ${generator_target} PROPERTY NRF2401_SIGNATURE "${signature}")
  endif()
  add_dependencies(${target} ${generator_target})
  if(outputs)
    set_source_files_properties(${outputs} PROPERTIES GENERATED TRUE)
    # A project without C compiles the C file as C++; the file is written
    # for both.
    get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
    if(NOT "C" IN_LIST languages)
      set_source_files_properties(${outputs} PROPERTIES LANGUAGE CXX)
    endif()
    target_sources(${target} PRIVATE ${outputs})
  endif()
  target_include_directories(${target} PRIVATE "${header_dir}")
  if(NRF_DRIVER)
    # The routine includes the firmware's pin header: beside the .nrf file,
    # or in PINS_DIR.
    if(DEFINED NRF_PINS_DIR)
      get_filename_component(pins_dir "${NRF_PINS_DIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    else()
      get_filename_component(pins_dir "${nrf_file}" DIRECTORY)
    endif()
    target_include_directories(${target} PRIVATE "${pins_dir}")
  endif()
endfunction()
