# Prints the manual pages' date as cmake/NrfManPage.cmake works it out.
# -D MODULE=<cmake/NrfManPage.cmake> PROJECT_SOURCE_DIR=... PROJECT_VERSION_*=...
include(${MODULE})
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${NRF_MAN_DATE}")
