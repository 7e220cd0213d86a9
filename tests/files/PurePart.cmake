# Fails when the library LIBRARY (the core's pure part) needs one of the C
# library's file, process or random-number functions: the undefined symbols
# that `nm -u` lists of its objects.
execute_process(COMMAND ${NM} -u ${LIBRARY} OUTPUT_VARIABLE undefined RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} -u ${LIBRARY} failed")
endif()
set(system_calls open open64 openat openat64 creat read write pread pwrite close fsync fdatasync
    rename renameat unlink unlinkat stat stat64 fstat fstat64 lstat lstat64 fstatat fchmod fchown
    ftruncate ftruncate64 fallocate fallocate64 flock fcntl fcntl64 mkstemp mkstemps mkdtemp
    getrandom getpid link linkat symlink readlink realpath opendir readdir fopen fopen64 fread fwrite
    fclose access faccessat posix_fallocate posix_fallocate64 dup dup2 pipe fork execv execvp system
    popen getenv)
set(found "")
foreach(name IN LISTS system_calls)
  if(undefined MATCHES "(^|\n)[ \t]+U ${name}(@[^\n]*)?(\n|$)")
    list(APPEND found ${name})
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "The core's pure part calls the system: ${found}")
endif()
message(STATUS "The core's pure part calls none of: ${system_calls}")
