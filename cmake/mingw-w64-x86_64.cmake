# Cross build for 64-bit Windows with Debian's mingw-w64 g++ (package
# g++-mingw-w64-x86-64-posix), whose long double is the x87 80-bit format as
# on Linux. It is the variant on POSIX threads (winpthreads), whose C++
# library has std::mutex, which GoogleTest needs; the program itself starts
# no thread. The programs are linked statically, so that they need no DLL of
# the toolchain, and the tests run them under wine (scripts/wine_run.sh).
#
#   cmake -S . -B build-windows -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake -DBW_FRONT_END=win32
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BW_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER ${BW_MINGW_TRIPLET}-g++-posix)
# C for the projects built beside ours (GoogleTest enables it), and the
# resource compiler for the program's icon, version and manifest.
set(CMAKE_C_COMPILER ${BW_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_RC_COMPILER ${BW_MINGW_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${BW_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
get_filename_component(BW_WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine_run.sh ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${BW_WINE_RUN})
