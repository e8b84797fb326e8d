# GoogleTest for the suites that have no Qt (the toolkit-free rules and the
# Win32 front end): the targets GTest::gtest and GTest::gtest_main.
#
#   include(cmake/googletest.cmake)
#   target_link_libraries(tst_something PRIVATE GTest::gtest_main)
#
# Native build -> the installed GoogleTest (Debian: libgtest-dev) through
#   find_package(GTest).
# Cross build (the Windows one, cmake/mingw-w64-x86_64.cmake) -> the
#   machine's libgtest is for the wrong target, so GoogleTest's sources
#   (Debian: googletest, in /usr/src/googletest; another copy with
#   -DBW_GOOGLETEST_SOURCE=DIR) are built here as static libraries with the
#   cross compiler, into googletest/ of the build folder, without GoogleMock
#   and, with the win32 thread model, with a signal of its own (see below).
# Including it twice does nothing the second time.
include_guard(GLOBAL)

if(NOT CMAKE_CROSSCOMPILING)
    find_package(GTest 1.10 REQUIRED)
    return()
endif()

set(BW_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
    "GoogleTest's source tree, built for the cross build's target")
if(NOT EXISTS "${BW_GOOGLETEST_SOURCE}/googletest/CMakeLists.txt")
    message(FATAL_ERROR
        "The cross build's suites need GoogleTest's sources, and ${BW_GOOGLETEST_SOURCE} has none: "
        "install them (Debian: apt-get install googletest), or name a copy with "
        "-DBW_GOOGLETEST_SOURCE=DIR")
endif()

set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_SHARED_LIBS OFF)
# GoogleTest is someone else's code: built with its own warnings, not with
# this project's (and never with -Werror from BW_WERROR).
get_directory_property(bw_saved_compile_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
add_subdirectory("${BW_GOOGLETEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${bw_saved_compile_options}")
unset(bw_saved_compile_options)
# mingw-w64's g++ with the win32 thread model has no std::mutex (before GCC
# 13), which GoogleTest 1.12 takes for its signal between threads on MinGW:
# it gets one made of a Windows event instead (googletest_mingw/). Public, so
# that the suites see the same class.
if(MINGW)
    target_sources(gtest PRIVATE "${CMAKE_CURRENT_LIST_DIR}/googletest_mingw/notification.cpp")
    target_compile_definitions(gtest PUBLIC GTEST_HAS_NOTIFICATION_=1)
    target_compile_options(gtest PUBLIC
        "SHELL:-include \"${CMAKE_CURRENT_LIST_DIR}/googletest_mingw/notification.h\"")
endif()
