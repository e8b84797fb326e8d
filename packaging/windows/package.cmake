# Makes the two Windows packages of the program, in script mode:
#
#   cmake -DBW_NSIS_EXE=build-windows/win32/batten-weight.exe -DBW_NSIS_ICON=.../MAINICON.ico
#         -DBW_NSIS_VERSION=0.1.0 -DBW_NSIS_ID=org.example.batten_weight
#         -DBW_NSIS_PUBLISHER="The batten-weight developers"
#         -DBW_NSIS_COPYRIGHT="© 2026 The batten-weight developers" -DBW_NSIS_SITE=https://www.example.org/
#         -DBW_NSIS_LICENSE=LICENSE -DBW_PACKAGE_DIR=build-windows/packages
#         [-DBW_NSIS_APP_NAME=...] [-DBW_PORTABLE=OFF] [-DBW_MAKENSIS=makensis]
#         -P packaging/windows/package.cmake
#
#   -> BW_PACKAGE_DIR/batten-weight-<version>-setup.exe   the per-user installer
#                                                         (batten-weight.nsi.in)
#   -> BW_PACKAGE_DIR/batten-weight-<version>-portable.zip  one folder
#      batten-weight-<version>/ with batten-weight.exe, LICENSE.txt and readme.txt
#      (not with -DBW_PORTABLE=OFF)
# The installer is the same bytes for the same inputs; the archive's entries
# carry the program's own modification time.
cmake_minimum_required(VERSION 3.25)

foreach(name IN ITEMS BW_NSIS_EXE BW_NSIS_ICON BW_NSIS_VERSION BW_NSIS_ID BW_NSIS_PUBLISHER BW_NSIS_COPYRIGHT
                      BW_NSIS_SITE BW_NSIS_LICENSE BW_PACKAGE_DIR)
    if(NOT DEFINED ${name} OR "${${name}}" STREQUAL "")
        message(FATAL_ERROR "package.cmake needs -D${name}=...")
    endif()
endforeach()
if(NOT DEFINED BW_NSIS_APP_NAME)
    set(BW_NSIS_APP_NAME "Вес обрешетки")
endif()
if(NOT DEFINED BW_PORTABLE)
    set(BW_PORTABLE ON)
endif()
include("${CMAKE_CURRENT_LIST_DIR}/version_quad.cmake")
bw_version_quad("${BW_NSIS_VERSION}" BW_NSIS_VERSION_QUAD)
if(NOT DEFINED BW_MAKENSIS)
    find_program(BW_MAKENSIS makensis)
    if(NOT BW_MAKENSIS)
        message(FATAL_ERROR "makensis is missing (Debian: apt-get install nsis)")
    endif()
endif()

foreach(name IN ITEMS BW_NSIS_EXE BW_NSIS_ICON BW_NSIS_LICENSE BW_PACKAGE_DIR)
    file(REAL_PATH "${${name}}" ${name} BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
endforeach()
set(work "${BW_PACKAGE_DIR}/work")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")

set(BW_NSIS_OUTPUT "${BW_PACKAGE_DIR}/batten-weight-${BW_NSIS_VERSION}-setup.exe")
configure_file("${CMAKE_CURRENT_LIST_DIR}/batten-weight.nsi.in" "${work}/batten-weight.nsi" @ONLY)
execute_process(COMMAND "${BW_MAKENSIS}" -INPUTCHARSET UTF8 -V2 -WX "${work}/batten-weight.nsi"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "makensis failed (${status})")
endif()
if(NOT BW_PORTABLE)
    file(REMOVE_RECURSE "${work}")
    message(STATUS "${BW_NSIS_OUTPUT}")
    return()
endif()

set(folder "batten-weight-${BW_NSIS_VERSION}")
file(MAKE_DIRECTORY "${work}/${folder}")
file(COPY_FILE "${BW_NSIS_EXE}" "${work}/${folder}/batten-weight.exe")
configure_file("${BW_NSIS_LICENSE}" "${work}/${folder}/LICENSE.txt" COPYONLY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/readme.txt.in" "${work}/${folder}/readme.txt" @ONLY NEWLINE_STYLE CRLF)
file(TIMESTAMP "${BW_NSIS_EXE}" mtime "%Y-%m-%d %H:%M:%S" UTC)
set(zip "${BW_PACKAGE_DIR}/batten-weight-${BW_NSIS_VERSION}-portable.zip")
file(REMOVE "${zip}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${zip}" --format=zip "--mtime=${mtime} UTC"
        "${folder}/batten-weight.exe" "${folder}/LICENSE.txt" "${folder}/readme.txt"
    WORKING_DIRECTORY "${work}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the portable archive could not be made (${status})")
endif()
file(REMOVE_RECURSE "${work}")
message(STATUS "${BW_NSIS_OUTPUT}")
message(STATUS "${zip}")
