# GoogleTest for the suites that need no toolkit (the window's rules) and for
# the Win32 front end's: Debian's libgtest-dev where the build runs natively,
# and Debian's GoogleTest sources (package googletest, /usr/src/googletest)
# built with the cross compiler for Windows, where no library of the target
# is installed. Either way the targets are GTest::gtest and GTest::gtest_main.
if(TARGET GTest::gtest)
    return()
endif()
if(CMAKE_CROSSCOMPILING)
    set(BW_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, built for a cross target")
    if(NOT EXISTS ${BW_GOOGLETEST_SOURCE}/CMakeLists.txt)
        message(FATAL_ERROR "GoogleTest's sources are not in ${BW_GOOGLETEST_SOURCE}: install the "
            "package googletest (scripts/setup.sh does), or name them with -DBW_GOOGLETEST_SOURCE=")
    endif()
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    # No suite runs GoogleTest from threads of its own; without its thread
    # support it builds alike for every cross target.
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    # Its own CMakeLists.txt names the targets GTest::gtest and GTest::gtest_main.
    add_subdirectory(${BW_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
    find_package(GTest REQUIRED)
endif()
