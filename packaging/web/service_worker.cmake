# Writes the page's service worker (service-worker.js.in) into the page's
# folder once its files are built: the list of the files it keeps, every
# file of the folder and the folder's own address "./", and a digest of
# their contents in the cache name.
#   cmake -DPAGE=<folder> -DTEMPLATE=<service-worker.js.in> -DBW_VERSION=<v> -P service_worker.cmake
file(GLOB files RELATIVE ${PAGE} ${PAGE}/*)
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(BW_FILES "\"./\"")
set(contents)
foreach(file IN LISTS files)
    if(IS_DIRECTORY ${PAGE}/${file})
        message(FATAL_ERROR "The page's folder holds a folder, ${file}, which the service worker would not keep")
    endif()
    string(APPEND BW_FILES ", \"${file}\"")
    file(SHA256 ${PAGE}/${file} digest)
    string(APPEND contents "${file} ${digest}\n")
endforeach()
string(SHA256 BW_DIGEST "${contents}")
string(SUBSTRING "${BW_DIGEST}" 0 16 BW_DIGEST)
configure_file(${TEMPLATE} ${PAGE}/service-worker.js @ONLY)
