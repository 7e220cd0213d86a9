# Configures and builds examples/firmware against the nrf2401 just built,
# found by find_package(Nrf2401) under PREFIX, runs it (it prints the bits
# its pins clocked in), compiles the generated portable header on its own
# with
#   cc -std=c99 -Wall -Wextra -Werror -pedantic
# and the classic header of the same settings with
#   cc -std=c99 -Wall -Wextra -Werror
# and checks that a changed .nrf file regenerates the header on the next build.
#
# -D NRF2401=<tool> PREFIX=<where the package is> SOURCE_DIR=<examples/firmware>
#    WORK_DIR=<scratch> CC=<C compiler> GENERATOR=<generator>
#    SETTINGS=defaults|example
#    HEADER_COMPILES=ON|OFF   (OFF: the classic header's known failure is
#    expected, see below)
#    [INSTALL_FROM=<build folder>]: first `cmake --install` the component
#    nrf2401 of that build into PREFIX; NRF2401 is then the installed tool
#    [EMULATED=ON]: NRF2401 runs the package's tool through an emulator (the
#    Windows build's nrf2401.exe under Wine); the example is given it as
#    NRF2401_EXECUTABLE, which wins over the package's own

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# The firmware prints the word it clocks in; it must be what nrf2401 says.
function(expect_firmware_prints_word nrf)
  run("${NRF2401}" word "${nrf}")
  set(word "${out}")
  run("${WORK_DIR}/build/firmware")
  string(FIND "${out}" "${word}" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "firmware printed\n${out}\nexpected it to start with\n${word}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
if(DEFINED INSTALL_FROM)
  file(REMOVE_RECURSE "${PREFIX}")
  run("${CMAKE_COMMAND}" --install "${INSTALL_FROM}" --prefix "${PREFIX}" --component nrf2401)
  set(NRF2401 "${PREFIX}/bin/nrf2401")
  if(NOT EXISTS "${NRF2401}" OR NOT EXISTS "${PREFIX}/share/cmake/Nrf2401/Nrf2401Config.cmake")
    message(FATAL_ERROR "the install into ${PREFIX} lacks the tool or the CMake package")
  endif()
endif()
set(nrf "${WORK_DIR}/radio.nrf")
if(SETTINGS STREQUAL "defaults")
  run("${NRF2401}" new -o "${nrf}")
else()
  file(COPY_FILE "${SOURCE_DIR}/radio.nrf" "${nrf}")
endif()

set(tool_arg)
if(EMULATED)
  set(tool_arg "-DNRF2401_EXECUTABLE=${NRF2401}")
endif()
run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    "-DCMAKE_C_COMPILER=${CC}" "-DCMAKE_PREFIX_PATH=${PREFIX}" "-DNRF_CONFIG=${nrf}"
    -DFIRMWARE_WARNINGS_AS_ERRORS=ON ${tool_arg})
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build")
expect_firmware_prints_word("${nrf}")

set(header "${WORK_DIR}/build/generated/nRF2401.h")
# The portable header with its routine, on its own, beside the example's pins.
file(WRITE "${WORK_DIR}/portable.c" "#include \"nRF2401.h\"\nvoid configure(void);\nvoid configure(void) { nrf2401_send_configuration(); }\n")
execute_process(
  COMMAND "${CC}" -std=c99 -Wall -Wextra -Werror -pedantic -I "${WORK_DIR}/build/generated" -I "${SOURCE_DIR}"
          -c "${WORK_DIR}/portable.c" -o "${WORK_DIR}/portable.o"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the generated portable header does not compile cleanly:\n${err}")
endif()

# The classic header of the same settings, the window's file.
file(MAKE_DIRECTORY "${WORK_DIR}/classic")
run("${NRF2401}" header "${nrf}" -o "${WORK_DIR}/classic/nRF2401.h")
file(WRITE "${WORK_DIR}/check.c" "#include \"nRF2401.h\"\nint main(void) { return (int)sizeof configuration - 15; }\n")
execute_process(
  COMMAND "${CC}" -std=c99 -Wall -Wextra -Werror -I "${WORK_DIR}/classic"
          -c "${WORK_DIR}/check.c" -o "${WORK_DIR}/check.o"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(HEADER_COMPILES)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the classic header does not compile cleanly:\n${err}")
  endif()
else()
  # Known: with an address width below 5 the header still initialises five
  # address bytes into address_ch1[ADDRESS_SIZE], which C compilers warn
  # about. Anything else going wrong is a new fault.
  if(rc EQUAL 0)
    message(FATAL_ERROR "the header compiles cleanly now: make this case expect that")
  endif()
  string(REGEX MATCHALL "[^\n]*error:[^\n]*" errors "${err}")
  foreach(e IN LISTS errors)
    if(NOT e MATCHES "excess elements in array initializer")
      message(FATAL_ERROR "unexpected diagnostic: ${e}\n${err}")
    endif()
  endforeach()
endif()

# Nothing changed: nothing to do.
if(GENERATOR STREQUAL "Ninja")
  run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build")
  if(NOT out MATCHES "no work to do")
    message(FATAL_ERROR "an unchanged build did work:\n${out}")
  endif()
endif()

# A changed .nrf file regenerates the header.
execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1)
file(READ "${nrf}" text)
string(REGEX REPLACE "RF Channel=[0-9]+" "RF Channel=77" text "${text}")
file(WRITE "${nrf}" "${text}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build")
file(READ "${header}" generated)
if(NOT generated MATCHES "#define NRF2401_TX_MODE 0x9A\n#define NRF2401_RX_MODE 0x9B\n")
  message(FATAL_ERROR "the header was not regenerated:\n${generated}")
endif()
expect_firmware_prints_word("${nrf}")
