# A toolchain file for the ATmega328P with Debian's gcc-avr and avr-libc:
#   cmake -S examples/two-radios -B build/two-radios-avr \
#         -DCMAKE_TOOLCHAIN_FILE=examples/two-radios/avr-atmega328p.cmake
# The radios' words then go to flash (STORAGE PROGMEM in CMakeLists.txt).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR avr)
set(CMAKE_C_COMPILER avr-gcc)
set(CMAKE_C_FLAGS_INIT "-mmcu=atmega328p -DF_CPU=16000000UL -Os")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-mmcu=atmega328p")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
