# Cross build for 64-bit Windows with Debian's mingw-w64 g++ (package
# g++-mingw-w64-x86-64-win32), whose long double is the x87 80-bit format as
# on Linux. The programs are linked statically, so that they need no DLL of
# the toolchain, and the tests run them under wine (cmake/wine_run.sh).
#
#   cmake -S . -B build-windows -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake -DBW_CALC_ONLY=ON
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BW_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER ${BW_MINGW_TRIPLET}-g++-win32)
# C for the parts built from others' sources (GoogleTest), windres for the
# resources (icon, manifest) of the Win32 programs.
set(CMAKE_C_COMPILER ${BW_MINGW_TRIPLET}-gcc-win32)
set(CMAKE_RC_COMPILER ${BW_MINGW_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${BW_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine_run.sh)
