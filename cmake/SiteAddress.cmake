# The author's web site address that the site button opens. It is fixed when
# the program is built, and must be the root of a site:
#
#   http:// or https://, a host name (letters, digits and inner hyphens in
#   dot-separated labels; an IDN in its xn-- form) or an IPv4 address, an
#   optional :port from 1 to 65535, and one final "/"
#
#   https://www.example.org/  http://localhost:8080/   -> accepted
#   https://www.example.org   https://example.org/about/
#   https://example.org/?q=1  https://user@example.org/
#   ftp://example.org/        HTTPS://example.org/      -> configure stops
#
# Usable as a script too, for checking an address on its own:
#   cmake -DBW_SITE_ADDRESS=<address> -P cmake/SiteAddress.cmake

function(bw_check_site_address address)
    set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
    set(root "^https?://${label}(\\.${label})*(:[0-9][0-9]?[0-9]?[0-9]?[0-9]?)?/$")
    set(ok FALSE)
    if(address MATCHES "${root}")
        set(ok TRUE)
        if(address MATCHES ":([0-9]+)/$")
            if(CMAKE_MATCH_1 EQUAL 0 OR CMAKE_MATCH_1 GREATER 65535)
                set(ok FALSE)
            endif()
        endif()
    endif()
    if(NOT ok)
        message(FATAL_ERROR
            "BW_SITE_ADDRESS is \"${address}\", but it must be the root address of a web "
            "site: http:// or https://, the host name, an optional :port and one final "
            "\"/\", with no path, query, fragment or user name; for example "
            "-DBW_SITE_ADDRESS=https://www.example.org/")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    bw_check_site_address("${BW_SITE_ADDRESS}")
endif()
