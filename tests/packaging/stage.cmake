# Stages the built program for the packaging tests, into a folder emptied first:
#   -DMODE=install -DBUILD=<build> -DOUT=<folder>
#       -> cmake --install into <folder>, as a packager's staging tree
#   -DMODE=package -DBUILD=<build> -DOUT=<folder>
#       -> the Debian package built by cpack, as <folder>/batten-weight.deb,
#          and its files unpacked by dpkg-deb into <folder>/root
# Any step that fails fails the test that runs this.

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
if(MODE STREQUAL "install")
    execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${OUT}"
        COMMAND_ERROR_IS_FATAL ANY)
elseif(MODE STREQUAL "package")
    execute_process(COMMAND "${CMAKE_CPACK_COMMAND}" -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${OUT}"
        COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB debs "${OUT}/*.deb")
    list(LENGTH debs count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "cpack made ${count} .deb files in ${OUT}, not one")
    endif()
    file(RENAME "${debs}" "${OUT}/batten-weight.deb")
    execute_process(COMMAND dpkg-deb -x "${OUT}/batten-weight.deb" "${OUT}/root"
        COMMAND_ERROR_IS_FATAL ANY)
else()
    message(FATAL_ERROR "MODE must be install or package")
endif()
