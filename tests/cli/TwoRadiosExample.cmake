# Builds examples/two-radios copied out of the repository, with the nrf2401
# just built found by find_package(Nrf2401) under PREFIX, and runs it. Checks
# that radio1.h, included by two programs, is generated once; that the
# headers name their .nrf files without a path; that a touched but unchanged
# .nrf file rewrites nothing and recompiles nothing; that a changed one
# regenerates its header and source file; that a deleted one is made again.
# Then a C++-only project takes the SOURCE file, and the project builds for
# the ATmega328P with its toolchain file, the words in flash (PROGMEM) and
# read with lpm.
# -D NRF2401=<tool> PREFIX=<where the package is> SOURCE_DIR=<examples/two-radios>
#    WORK_DIR=<scratch> CC=<C compiler> CXX=<C++ compiler> GENERATOR=<generator>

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
  run("${build}/two_radios")
  string(FIND "${out}" "${words}" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "two_radios printed\n${out}\nexpected it to start with\n${words}")
  endif()
endfunction()

function(count_generations output header expected)
  string(REGEX MATCHALL "Generating [^\n]*/${header}" found "${output}")
  list(LENGTH found n)
  if(NOT n EQUAL expected)
    message(FATAL_ERROR "${header} generated ${n} times, not ${expected}:\n${output}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# Out of the repository: nothing may lead back to it.
file(COPY "${SOURCE_DIR}/" DESTINATION "${WORK_DIR}/project")
file(COPY_FILE "${SOURCE_DIR}/radio1.nrf" "${WORK_DIR}/radio1.nrf")
file(COPY_FILE "${SOURCE_DIR}/radio2.nrf" "${WORK_DIR}/radio2.nrf")
set(build "${WORK_DIR}/build")
run("${CMAKE_COMMAND}" -S "${WORK_DIR}/project" -B "${build}" -G "${GENERATOR}"
    "-DCMAKE_C_COMPILER=${CC}" "-DCMAKE_PREFIX_PATH=${PREFIX}"
    "-DNRF_CONFIG_1=${WORK_DIR}/radio1.nrf" "-DNRF_CONFIG_2=${WORK_DIR}/radio2.nrf")
run("${CMAKE_COMMAND}" --build "${build}")
count_generations("${out}" radio1.h 1)
count_generations("${out}" radio2.h 1)
expect_words()
run("${build}/channels")
if(NOT out MATCHES "^channel 10: tx 14 rx 15\n")
  message(FATAL_ERROR "channels printed\n${out}")
endif()

# The comment names the .nrf file by its name: the same file in any checkout.
file(READ "${build}/generated/radio1.h" header)
string(FIND "${header}" "${WORK_DIR}" at)
if(NOT at EQUAL -1 OR NOT header MATCHES "from radio1\\.nrf\\.\n")
  message(FATAL_ERROR "radio1.h names its .nrf file by a path:\n${header}")
endif()

# Touched, not changed: the header and the objects keep their time stamps.
file(GLOB_RECURSE main_object "${build}/*main.c.o" "${build}/*main.c.obj")
file(TIMESTAMP "${build}/generated/radio1.h" header_before "%s")
file(TIMESTAMP "${main_object}" object_before "%s")
execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1.1)
file(TOUCH "${WORK_DIR}/radio1.nrf")
run("${CMAKE_COMMAND}" --build "${build}")
file(TIMESTAMP "${build}/generated/radio1.h" header_after "%s")
file(TIMESTAMP "${main_object}" object_after "%s")
if(NOT header_before STREQUAL header_after OR NOT object_before STREQUAL object_after)
  message(FATAL_ERROR "a touched radio1.nrf rewrote the header or recompiled main.c:\n${out}")
endif()

# Deleted: made again, under every generator.
file(REMOVE "${build}/generated/radio1.h" "${build}/generated/radio2.c")
run("${CMAKE_COMMAND}" --build "${build}")
if(NOT EXISTS "${build}/generated/radio1.h" OR NOT EXISTS "${build}/generated/radio2.c")
  message(FATAL_ERROR "a deleted generated file was not made again:\n${out}")
endif()

# Changed: regenerated.
execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1.1)
file(READ "${WORK_DIR}/radio2.nrf" text)
string(REGEX REPLACE "RF Channel=[0-9]+" "RF Channel=77" text "${text}")
file(WRITE "${WORK_DIR}/radio2.nrf" "${text}")
run("${CMAKE_COMMAND}" --build "${build}")
file(READ "${build}/generated/radio2.h" header)
if(NOT header MATCHES "#define RADIO2_RX_MODE 0x9B\n")
  message(FATAL_ERROR "radio2.h was not regenerated:\n${header}")
endif()
expect_words()

# A project of C++ alone compiles the SOURCE file as C++.
file(MAKE_DIRECTORY "${WORK_DIR}/cxx")
file(WRITE "${WORK_DIR}/cxx/CMakeLists.txt" "cmake_minimum_required(VERSION 3.20)
project(cxx_only LANGUAGES CXX)
find_package(Nrf2401 CONFIG REQUIRED)
add_executable(app main.cpp)
nrf2401_generate_header(app \"${WORK_DIR}/radio1.nrf\" gen/radio.h STYLE portable SOURCE gen/radio.c
                        STORAGE \"__attribute__((used))\")
")
file(WRITE "${WORK_DIR}/cxx/main.cpp" "#include <cstdio>
#include \"radio.h\"
int main() { std::printf(\"%02X\\n\", static_cast<unsigned>(nrf2401_configuration[14])); }
")
run("${CMAKE_COMMAND}" -S "${WORK_DIR}/cxx" -B "${WORK_DIR}/cxx-build" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_PREFIX_PATH=${PREFIX}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/cxx-build")
run("${WORK_DIR}/cxx-build/app")
if(NOT out STREQUAL "15\n")
  message(FATAL_ERROR "the C++-only project printed ${out}")
endif()
file(READ "${WORK_DIR}/cxx-build/gen/radio.h" header)
if(NOT header MATCHES "#define NRF2401_STORAGE __attribute__\\(\\(used\\)\\)\n")
  message(FATAL_ERROR "STORAGE did not reach the header:\n${header}")
endif()

# The same project for the ATmega328P with its toolchain file: the words go
# to flash (STORAGE PROGMEM), and the program reads them with lpm.
find_program(avr_gcc avr-gcc)
find_program(avr_objdump avr-objdump)
if(NOT avr_gcc OR NOT avr_objdump)
  message(FATAL_ERROR "avr-gcc or avr-objdump not found (scripts/test.sh installs NRF_FIRMWARE_PACKAGES)")
endif()
run("${CMAKE_COMMAND}" -S "${WORK_DIR}/project" -B "${WORK_DIR}/avr" -G "${GENERATOR}"
    "-DCMAKE_TOOLCHAIN_FILE=${WORK_DIR}/project/avr-atmega328p.cmake" "-DCMAKE_PREFIX_PATH=${PREFIX}"
    "-DNRF_CONFIG_1=${WORK_DIR}/radio1.nrf" "-DNRF_CONFIG_2=${WORK_DIR}/radio2.nrf")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/avr")
file(READ "${WORK_DIR}/avr/generated/radio2.h" header)
if(NOT header MATCHES "#define RADIO2_STORAGE PROGMEM\n" OR NOT header MATCHES "#include <avr/pgmspace.h>\n")
  message(FATAL_ERROR "the AVR build's radio2.h does not place its word with PROGMEM:\n${header}")
endif()
run("${avr_objdump}" -d "${WORK_DIR}/avr/two_radios")
# The routine ends at the next function's label; newer binutils also label
# the jumps inside it (<.L12>:, after a blank line).
string(REGEX MATCH "<radios_configure>:.*" routine "${out}")
string(REGEX REPLACE "\n[0-9a-f]+ <[A-Za-z_][A-Za-z0-9_]*>:.*" "" routine "${routine}")
if(NOT routine MATCHES "\tlpm")
  message(FATAL_ERROR "radios_configure reads no flash (no lpm):\n${routine}")
endif()
