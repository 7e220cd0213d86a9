# Runs the real nrf2401 and checks its exit code (and, optionally, that its
# standard output goes to a given file, such as /dev/full).
# -D NRF2401=<tool> ARGS=<arguments joined by ^^> EXPECT=<code> [STDOUT=<file>] [ERR_MATCH=<regex>] [OUT_MATCH=<regex>]
#    [EMULATOR=<command that runs the tool, joined by ^^>]
string(REPLACE "^^" ";" ARGS "${ARGS}")
string(REPLACE "^^" ";" EMULATOR "${EMULATOR}")
set(extra)
if(DEFINED STDOUT)
  set(extra OUTPUT_FILE "${STDOUT}")
else()
  set(extra OUTPUT_VARIABLE out)
endif()
execute_process(COMMAND ${EMULATOR} "${NRF2401}" ${ARGS} RESULT_VARIABLE rc ERROR_VARIABLE err ${extra})
if(NOT rc STREQUAL EXPECT)
  message(FATAL_ERROR "nrf2401 ${ARGS}: exit ${rc}, expected ${EXPECT}\n${err}")
endif()
if(DEFINED ERR_MATCH AND NOT err MATCHES "${ERR_MATCH}")
  message(FATAL_ERROR "nrf2401 ${ARGS}: standard error\n${err}\ndoes not match ${ERR_MATCH}")
endif()
if(DEFINED OUT_MATCH AND NOT out MATCHES "${OUT_MATCH}")
  message(FATAL_ERROR "nrf2401 ${ARGS}: standard output\n${out}\ndoes not match ${OUT_MATCH}")
endif()
