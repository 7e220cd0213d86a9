# cmake --install puts the completions where bash-completion, zsh and fish
# look for them, and the man page beside the tool.
# -D BUILD_DIR=<build tree> PREFIX=<scratch prefix>
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}): ${err}")
endif()
foreach(path bin/nrf2401 share/man/man1/nrf2401.1.gz share/bash-completion/completions/nrf2401
        share/zsh/vendor-completions/_nrf2401 share/fish/vendor_completions.d/nrf2401.fish)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "cmake --install did not install ${path}")
  endif()
endforeach()
file(READ "${PREFIX}/share/bash-completion/completions/nrf2401" bash)
if(NOT bash MATCHES "complete -F _nrf2401 nrf2401")
  message(FATAL_ERROR "the installed bash completion is not the tool's")
endif()
file(REMOVE_RECURSE "${PREFIX}")
