# Configures and builds examples/two-radios (two portable headers with
# prefixes and source files, made by the CMake module) against the nrf2401
# just built, runs it, and checks that a changed .nrf file regenerates its
# header and source file on the next build.
# -D NRF2401=<tool> SOURCE_DIR=<examples/two-radios> WORK_DIR=<scratch> CC=<C compiler> GENERATOR=<generator>

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# The program prints radio 1's word, then radio 2's.
function(expect_words)
  run("${NRF2401}" word "${WORK_DIR}/radio1.nrf")
  set(words "${out}")
  run("${NRF2401}" word "${WORK_DIR}/radio2.nrf")
  string(APPEND words "${out}")
  run("${WORK_DIR}/build/two_radios")
  string(FIND "${out}" "${words}" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "two_radios printed\n${out}\nexpected it to start with\n${words}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(COPY_FILE "${SOURCE_DIR}/radio1.nrf" "${WORK_DIR}/radio1.nrf")
file(COPY_FILE "${SOURCE_DIR}/radio2.nrf" "${WORK_DIR}/radio2.nrf")
run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    "-DCMAKE_C_COMPILER=${CC}" "-DNRF2401_EXECUTABLE=${NRF2401}"
    "-DNRF_CONFIG_1=${WORK_DIR}/radio1.nrf" "-DNRF_CONFIG_2=${WORK_DIR}/radio2.nrf")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build")
expect_words()

execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1)
file(READ "${WORK_DIR}/radio2.nrf" text)
string(REGEX REPLACE "RF Channel=[0-9]+" "RF Channel=77" text "${text}")
file(WRITE "${WORK_DIR}/radio2.nrf" "${text}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build")
file(READ "${WORK_DIR}/build/generated/radio2.h" header)
if(NOT header MATCHES "#define RADIO2_RX_MODE 155\n")
  message(FATAL_ERROR "radio2.h was not regenerated:\n${header}")
endif()
expect_words()
