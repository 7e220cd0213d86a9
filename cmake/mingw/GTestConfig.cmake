# GoogleTest for the MinGW cross build, compiled from Debian's source package
# (googletest, in /usr/src/googletest) as part of this build: the host's
# libgtest is built for Linux. Provides GTest::gtest and GTest::gtest_main,
# as the installed package does.
set(NRF_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources for the cross build")
if(NOT EXISTS "${NRF_GTEST_SOURCE_DIR}/CMakeLists.txt")
  set(GTest_FOUND FALSE)
  set(GTest_NOT_FOUND_MESSAGE "${NRF_GTEST_SOURCE_DIR} holds no GoogleTest: install googletest")
  return()
endif()

if(NOT TARGET gtest)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # The project's warning flags are for its own code only.
  add_subdirectory("${NRF_GTEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
endif()
foreach(_nrf_lib gtest gtest_main)
  if(NOT TARGET GTest::${_nrf_lib})
    add_library(GTest::${_nrf_lib} ALIAS ${_nrf_lib})
  endif()
endforeach()
set(GTest_FOUND TRUE)
