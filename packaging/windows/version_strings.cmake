# The names a Windows user sees of the program and of its installer, in the
# program's version resource (win32/resources/batten-weight.rc.in), the
# installer's own and the uninstall entry (batten-weight.nsi.in):
#
#   BW_PRODUCT_NAME   "Вес обрешетки", the application title: FileDescription
#                     (the name the task manager shows) and ProductName
#   BW_PUBLISHER      CompanyName and the entry's Publisher; a cache option,
#                     by default the holder of LICENSE's copyright
#   BW_COPYRIGHT      LegalCopyright, from LICENSE's line
#                     "Copyright (c) <year> <holder>" -> "© <year> <holder>"
#   BW_VERSION_QUAD   the version of project() with a fourth part, 0.1.0 -> 0.1.0.0
#   BW_VERSION_COMMAS the same for VERSIONINFO's numbers, 0.1.0 -> 0,1,0,0

set(BW_PRODUCT_NAME "Вес обрешетки")

file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" bw_copyright_line REGEX "^Copyright \\(c\\) [0-9]" LIMIT_COUNT 1)
if(NOT bw_copyright_line MATCHES "^Copyright \\(c\\) ([0-9][0-9, -]*[0-9]) (.+)$")
    message(FATAL_ERROR "LICENSE has no line \"Copyright (c) <year> <holder>\" to take the copyright from")
endif()
set(BW_COPYRIGHT "© ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
set(BW_PUBLISHER "${CMAKE_MATCH_2}" CACHE STRING
    "Publisher of the Windows program: CompanyName, and the publisher in the list of installed programs")

include(${CMAKE_CURRENT_LIST_DIR}/version_quad.cmake)
bw_version_quad("${PROJECT_VERSION}" BW_VERSION_QUAD)
string(REPLACE "." "," BW_VERSION_COMMAS "${BW_VERSION_QUAD}")

