# Runs the real nrf2401-config with one argument and checks its exit code
# and, optionally, its output.
# -D PROGRAM=<nrf2401-config> ARG=<argument> EXPECT=<code>
#    [OUT_MATCH=<regex>] [OUT_IS=<the one line of standard output>] [ERR_MATCH=<regex>]
execute_process(COMMAND "${PROGRAM}" "${ARG}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL EXPECT)
  message(FATAL_ERROR "nrf2401-config ${ARG}: exit ${rc}, expected ${EXPECT}\n${out}\n${err}")
endif()
if(DEFINED OUT_MATCH AND NOT out MATCHES "${OUT_MATCH}")
  message(FATAL_ERROR "nrf2401-config ${ARG}: standard output\n${out}\ndoes not match ${OUT_MATCH}")
endif()
if(DEFINED OUT_IS AND NOT out STREQUAL "${OUT_IS}\n")
  message(FATAL_ERROR "nrf2401-config ${ARG}: standard output\n${out}\nis not ${OUT_IS}")
endif()
if(DEFINED ERR_MATCH AND NOT err MATCHES "${ERR_MATCH}")
  message(FATAL_ERROR "nrf2401-config ${ARG}: standard error\n${err}\ndoes not match ${ERR_MATCH}")
endif()
