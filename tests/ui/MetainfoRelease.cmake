# The first (newest) release of the AppStream metainfo must be VERSION, so
# that software centres show the version that the package holds.
# -D FILE=<metainfo.xml> VERSION=<version>
file(READ "${FILE}" text)
if(NOT text MATCHES "<release version=\"([^\"]+)\" date=\"[0-9]+-[0-9]+-[0-9]+\"")
  message(FATAL_ERROR "${FILE}: no release with a version and a date")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${FILE}: the newest release is ${CMAKE_MATCH_1}, the build is ${VERSION}: add a release")
endif()
