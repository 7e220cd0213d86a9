# Renders a manual page as plain text for Windows readers:
#   cmake -DGROFF=<groff> -DPAGE=<page.1> -DTEXT=<page.txt> -P ManualText.cmake
# ASCII without overstriking or escape sequences, lines ending in CR LF.
execute_process(
  COMMAND "${GROFF}" -man -Tascii -P-c -P-b -P-u -P-o "${PAGE}"
  OUTPUT_VARIABLE text
  RESULT_VARIABLE rc
  ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR text STREQUAL "")
  message(FATAL_ERROR "groff failed (${rc}): ${err}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${TEXT}" "${text}")
