# Fails when the library LIBRARY (the core's pure part) needs one of the C
# library's file, process or random-number functions: the undefined symbols
# that `nm -u` lists of its objects. PART names it in the messages; the
# objects listed in ASKS_SYSTEM ("HelpLayout.cpp.o") are left out.
if(NOT DEFINED PART)
  set(PART "The core's pure part")
endif()
execute_process(COMMAND ${NM} -u ${LIBRARY} OUTPUT_VARIABLE undefined RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} -u ${LIBRARY} failed")
endif()
foreach(object IN LISTS ASKS_SYSTEM)
  string(REPLACE "." "\\." pattern "${object}")
  if(NOT undefined MATCHES "(^|\n)${pattern}:\n")
    message(FATAL_ERROR "${LIBRARY} holds no ${object}")
  endif()
  string(REGEX REPLACE "(^|\n)${pattern}:\n([ \t]+[^\n]*\n?)*" "\\1" undefined "${undefined}")
endforeach()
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
  message(FATAL_ERROR "${PART} calls the system: ${found}")
endif()
message(STATUS "${PART} calls none of: ${system_calls}")
