# WebAssembly with Debian's emscripten (package emscripten, 3.1.6): its own
# platform file, and what that needs on a machine whose node is not Debian's.
#
# The programs it links are a loader (<name>.js) and the module beside it
# (<name>.wasm); CTest runs the suites' loaders with node. Node 20's own
# fetch() would make the loader fetch the module as a URL, which a file path
# is not: without it the loader reads the file.
find_program(BW_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${BW_NODE};--no-experimental-fetch" CACHE STRING
    "How the suites' loaders are run")

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The JavaScript optimiser that emcc runs when it links takes Debian's acorn,
# which node finds only in Debian's module folder.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# The core and the handlers report failures by exceptions, which emscripten
# leaves out unless asked, at compiling and at linking.
# (This file is read more than once, the flags are added once.)
if(NOT CMAKE_CXX_FLAGS_INIT MATCHES "-fexceptions")
    string(APPEND CMAKE_CXX_FLAGS_INIT " -fexceptions")
    string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -fexceptions")
endif()
