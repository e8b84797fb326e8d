# The DLLs a program imports, as objdump lists them, against those that every
# 64-bit Windows has (in its system folder):
#   cmake -DBW_OBJDUMP=x86_64-w64-mingw32-objdump -DBW_EXE=batten-weight.exe -P system_dlls.cmake
#   -> "imports only system DLLs: ..." and exit code 0
#   -> the DLLs that are not the system's (the compiler's runtime:
#      libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll ...) and
#      exit code 1; the same when objdump names no DLL at all
cmake_minimum_required(VERSION 3.25)
set(system_dlls advapi32.dll comctl32.dll gdi32.dll kernel32.dll msvcrt.dll shell32.dll user32.dll)

execute_process(COMMAND "${BW_OBJDUMP}" -p "${BW_EXE}" OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "objdump could not read ${BW_EXE} (${status})")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${headers}")
set(imported)
set(foreign)
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^DLL Name: " "" dll "${line}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" name)
    list(APPEND imported ${dll})
    if(NOT name IN_LIST system_dlls)
        list(APPEND foreign ${dll})
    endif()
endforeach()
if(NOT imported)
    message(FATAL_ERROR "objdump names no DLL that ${BW_EXE} imports")
endif()
if(foreign)
    list(JOIN foreign ", " foreign)
    message(FATAL_ERROR "${BW_EXE} needs DLLs that are not the system's: ${foreign}")
endif()
list(JOIN imported ", " imported)
message(STATUS "imports only system DLLs: ${imported}")
