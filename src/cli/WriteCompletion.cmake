# Writes one shell's completion script with the tool just built.
# -D NRF2401=<tool> SHELL_NAME=bash|zsh|fish OUTPUT=<file>
execute_process(COMMAND "${NRF2401}" completion "${SHELL_NAME}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE rc
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "nrf2401 completion ${SHELL_NAME} failed (${rc}): ${err}")
endif()
