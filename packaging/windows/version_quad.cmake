# bw_version_quad(VERSION OUT): the version as the four numbers of a
# version resource, missing parts 0:
#   0.1.0 -> 0.1.0.0    1.2 -> 1.2.0.0    3 -> 3.0.0.0    1.2.3.4 -> 1.2.3.4
#   1.x, 1.2.3.4.5, "" -> a fatal error
include_guard(GLOBAL)
function(bw_version_quad version out)
    if(NOT version MATCHES "^[0-9]+(\\.[0-9]+)?(\\.[0-9]+)?(\\.[0-9]+)?$")
        message(FATAL_ERROR "\"${version}\" is no version of one to four numbers")
    endif()
    set(quad "${version}")
    while(NOT quad MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$")
        string(APPEND quad ".0")
    endwhile()
    set(${out} "${quad}" PARENT_SCOPE)
endfunction()
