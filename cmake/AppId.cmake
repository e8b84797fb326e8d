# The program's desktop id: the name of its desktop entry, its AppStream
# component id and the desktop file name it announces at start-up. It is the
# author's domain, from the site address, in reverse order with the program's
# name after it, so that it changes together with the site:
#
#   https://www.example.org/          -> org.example.batten_weight
#   http://calc.example.com:8080/     -> com.example.calc.batten_weight
#   https://my-site.example.net/      -> net.example.my_site.batten_weight
#   https://3d.example.org/           -> org.example._3d.batten_weight
#   http://localhost:8080/  http://192.0.2.1/
#                                     -> org.example.batten_weight, with a warning:
#                                        a local or numeric host has no domain
#
# A leading "www" is no part of the domain's owner and is dropped; hyphens,
# which AppStream advises against, become underscores, and a label that
# starts with a digit gets one in front.
#
# Usable as a script too:
#   cmake -DBW_SITE_ADDRESS=<address> -P cmake/AppId.cmake   (prints the id)

function(bw_app_id_from_site address out)
    string(REGEX REPLACE "^https?://([^:/]*).*$" "\\1" host "${address}")
    string(TOLOWER "${host}" host)
    string(REGEX REPLACE "^www\\." "" domain "${host}")
    string(REPLACE "." ";" labels "${domain}")
    list(LENGTH labels count)
    if(count LESS 2 OR domain MATCHES "^[0-9.]+$")
        message(WARNING
            "BW_SITE_ADDRESS \"${address}\" has no domain name to make the program's "
            "desktop id from; it is org.example.batten_weight, the reserved example domain's")
        set(${out} "org.example.batten_weight" PARENT_SCOPE)
        return()
    endif()
    list(REVERSE labels)
    set(id "")
    foreach(label IN LISTS labels)
        string(REPLACE "-" "_" label "${label}")
        if(label MATCHES "^[0-9]")
            set(label "_${label}")
        endif()
        string(APPEND id "${label}.")
    endforeach()
    set(${out} "${id}batten_weight" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    bw_app_id_from_site("${BW_SITE_ADDRESS}" id)
    message("${id}")
endif()
