# The manual pages as configured: a .TH date that SOURCE_DATE_EPOCH decides
# when set, synopses that groff neither justifies nor hyphenates (.SY, no
# .br), installed paths under FILES, and a sentence before each example.
# -D PAGES=<page>;<page> MODULE=<cmake/NrfManPage.cmake> SOURCE_DIR=<sources>
string(REPLACE "^^" ";" PAGES "${PAGES}")

# The date from SOURCE_DATE_EPOCH: the module in a CMake of its own.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=1700000000
          ${CMAKE_COMMAND} -DPROJECT_SOURCE_DIR=${SOURCE_DIR} -DPROJECT_VERSION_MAJOR=1
          -DPROJECT_VERSION_MINOR=0 -DPROJECT_VERSION_PATCH=0 -DMODULE=${MODULE}
          -P ${CMAKE_CURRENT_LIST_DIR}/ManPageDate.cmake
  OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT date STREQUAL "2023-11-14")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH=1700000000 gives the date '${date}' (${rc}), not 2023-11-14")
endif()

foreach(page IN LISTS PAGES)
  file(READ "${page}" text)
  if(NOT text MATCHES "^\\.TH [A-Z0-9-]+ 1 \"[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\" ")
    message(FATAL_ERROR "${page}: no date in .TH")
  endif()
  string(REGEX MATCH "\n\\.SH SYNOPSIS\n(.*)\n\\.SH DESCRIPTION" synopsis "${text}")
  if(NOT CMAKE_MATCH_1 MATCHES "\\.SY " OR CMAKE_MATCH_1 MATCHES "\n\\.br\n")
    message(FATAL_ERROR "${page}: SYNOPSIS without .SY, or with .br")
  endif()
  string(REGEX MATCH "\n\\.SH FILES\n(.*)\n\\.SH " files "${text}")
  string(REGEX MATCHALL "\n\\.T[PQ]\n\\.I [^\n]+" paths "${CMAKE_MATCH_1}")
  foreach(path IN LISTS paths)
    if(NOT path MATCHES "^\n\\.T[PQ]\n\\.I (/|\\*\\.nrf|nRF2401\\.h)")
      message(FATAL_ERROR "${page}: FILES names a path that is not where the packages install: ${path}")
    endif()
  endforeach()
  string(REGEX MATCH "\n\\.SH EXAMPLES\n(.*)" examples "${text}")
  set(examples "${CMAKE_MATCH_1}")
  string(REGEX MATCHALL "[^\n]+\n\\.PP\n\\.RS\n\\.EX\n" explained "${examples}")
  string(REGEX MATCHALL "\n\\.EX\n" all "${examples}")
  list(LENGTH explained n_explained)
  list(LENGTH all n_all)
  if(n_all EQUAL 0 OR NOT n_explained EQUAL n_all)
    message(FATAL_ERROR "${page}: ${n_explained} of ${n_all} examples say what they do")
  endif()
endforeach()
