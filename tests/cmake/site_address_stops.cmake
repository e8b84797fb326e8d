# Runs the site address check on one address the way the configure step
# does, and passes only when the check stops it: a non-zero exit code AND
# CMake's error from the check itself, naming the address.
#
#   cmake -DCHECK=<SiteAddress.cmake> -DADDRESS=<address> -P site_address_stops.cmake
#
#   the check ends with an error naming the address        -> passes
#   the check ends with exit code 0 (a warning, or nothing) -> fails
#   a non-zero exit without the check's own error           -> fails
#
# A pass pattern on the test itself would not do: it makes CTest ignore the
# exit code, and a warning from the same line matches it as well.

execute_process(
    COMMAND ${CMAKE_COMMAND} "-DBW_SITE_ADDRESS=${ADDRESS}" -P ${CHECK}
    RESULT_VARIABLE exit_code
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)

# CMake wraps long messages at spaces; compare with every run of spaces and
# line breaks as one space.
string(REGEX REPLACE "[ \n]+" " " flat "${output}")
set(expected "BW_SITE_ADDRESS is \"${ADDRESS}\", but it must be the root address of a web site")
string(REGEX REPLACE "[ \n]+" " " expected "${expected}")
string(FIND "${flat}" "${expected}" at)
get_filename_component(check_name "${CHECK}" NAME)
string(REPLACE "." "\\." check_pattern "${check_name}")

if(exit_code EQUAL 0)
    message(FATAL_ERROR "\"${ADDRESS}\" was accepted: the check ended with exit code 0.\n${output}")
endif()
if(NOT output MATCHES "CMake Error at [^\n]*${check_pattern}:[0-9]+ \\(message\\)")
    message(FATAL_ERROR "exit code ${exit_code}, but no error from ${check_name}:\n${output}")
endif()
if(at EQUAL -1)
    message(FATAL_ERROR "the error does not say: ${expected}\n${output}")
endif()
message("stopped, exit code ${exit_code}: ${expected}")
