# Cross-builds 64-bit Windows programs with Debian's MinGW-w64 and runs them
# under Wine (scripts/wine-run.sh), so ctest and test discovery work here.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CORVAMAP_MINGW x86_64-w64-mingw32)
# The posix-thread compilers: std::thread and std::mutex need winpthread.
set(CMAKE_C_COMPILER ${CORVAMAP_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CORVAMAP_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${CORVAMAP_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${CORVAMAP_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine-run.sh)

# A bare Windows has no MinGW run-time DLLs: the C++ library, libgcc and
# winpthread go into each program.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libstdc++ -static-libgcc")
