# docs/word.svg is the picture that `nrf2401 word --format svg` draws for the
# example radio.nrf of docs/cli.md. Fails when the two differ; -DUPDATE=ON
# writes the file instead:
#   cmake -DNRF2401=build/dev/src/cli/nrf2401 -DSVG=docs/word.svg -DUPDATE=ON -P tests/cli/DocsPicture.cmake
# -D NRF2401=<tool> SVG=<docs/word.svg> [UPDATE=ON]

# The README and docs/cli.md make radio.nrf with these options.
set(example --ch1-payload 4 --ch1-address E7D3C2B1A0 --address-width 5 --rf-channel 2 --crc 16)
execute_process(COMMAND "${NRF2401}" word ${example} --format svg
  RESULT_VARIABLE rc OUTPUT_VARIABLE drawn ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nrf2401 word --format svg failed (${rc}):\n${err}")
endif()
if(UPDATE)
  file(WRITE "${SVG}" "${drawn}")
  message(STATUS "wrote ${SVG}")
  return()
endif()
file(READ "${SVG}" kept)
if(NOT kept STREQUAL drawn)
  message(FATAL_ERROR "${SVG} is not what nrf2401 draws now; update it with\n"
    "  cmake -DNRF2401=${NRF2401} -DSVG=${SVG} -DUPDATE=ON -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
