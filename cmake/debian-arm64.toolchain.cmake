# Cross build for Debian arm64 on an amd64 Debian, with Debian's multiarch
# packages: the cross compilers of crossbuild-essential-arm64, the arm64 Qt
# libraries of qt6-base-dev:arm64 (in /usr/lib/aarch64-linux-gnu) and the
# host's Qt tools (moc, rcc) of qt6-base-dev-tools. Tests and build-time
# helpers run under qemu-user. scripts/cross_arm64.sh installs all of it.
#
#   cmake -S . -B build-arm64 -G Ninja --toolchain cmake/debian-arm64.toolchain.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The arm64 libraries are the multiarch ones in the host's own /usr: search
# there for libraries, headers and CMake packages, and take programs (Python,
# the validators, gzip) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# pkg-config reads the arm64 packages' .pc files.
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config)

# Qt's code generators are the host's.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# add_test commands of the project's programs run under the emulator. The
# programs load the C library of libc6:arm64 with its own loader
# (/lib/ld-linux-aarch64.so.1). No -L /usr/aarch64-linux-gnu: that loader is
# the cross compiler's copy, whose version may differ from libc6:arm64's, and
# the two mixed hang in the first pthread_create.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# The package's architecture, for cpack.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
