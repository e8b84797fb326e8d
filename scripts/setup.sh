#!/usr/bin/env bash
# What building and testing need on Debian 12, sourced by the other scripts.
# Sourcing it only defines the lists and functions below; each script asks
# for what it needs: bw_install_packages for the native build and its suites,
# bw_install_missing PACKAGE... for more, bw_install_arm64 for the arm64 cross
# build. Each installs only what is missing and is safe to call again.
set -euo pipefail

BW_PACKAGES=(
    cmake ninja-build g++ pkg-config python3 googletest libgtest-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev
    xvfb xauth x11-utils fonts-liberation2 locales desktop-file-utils appstream dpkg-dev lintian
    openbox xdotool xclip
    dbus-daemon dbus-session-bus-common at-spi2-core libatspi2.0-dev
)

bw_as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

bw_install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        bw_apt update -qq
        bw_apt install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# Runs apt-get as root, waiting while another package manager (an unattended
# upgrade, another script) holds the package lists or the package database,
# for up to BW_APT_LOCK_WAIT seconds (600 by default). The dpkg lock is
# waited for by apt itself; the lists and the download cache it only tries
# once, so those are tried again every 5 s.
bw_apt() {
    local limit=${BW_APT_LOCK_WAIT:-600} waited=0 status output
    while true; do
        status=0
        output=$(bw_as_root env DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout="$limit" "$@" 2>&1) || status=$?
        if [ "$status" -eq 0 ] || [ "$waited" -ge "$limit" ] || ! grep -q 'Could not get lock' <<<"$output"; then
            [ -z "$output" ] || printf '%s\n' "$output"
            return "$status"
        fi
        [ "$waited" -gt 0 ] || echo "Waiting for the package lock, held by another package manager (up to $limit s)"
        sleep 5
        waited=$((waited + 5))
    done
}

# Generates a locale for the tests that need one, when the machine lacks it.
# It is listed in /etc/locale.gen as well: an upgrade of the locales package
# (which installing the arm64 C library brings when the host's is older)
# rebuilds the machine's locales from that list and drops every other one.
bw_ensure_locale() {
    local name=$1 input=$2
    if [ -f /etc/locale.gen ] && ! grep -qx "$name UTF-8" /etc/locale.gen; then
        echo "$name UTF-8" | bw_as_root tee -a /etc/locale.gen >/dev/null
    fi
    if ! locale -a 2>/dev/null | grep -qix "${name//-/}" && ! locale -a 2>/dev/null | grep -qix "$name"; then
        echo "Generating locale $name"
        bw_as_root localedef -i "$input" -f UTF-8 "$name" || echo "warning: could not generate $name"
    fi
}

# The locales of the decimal-mark checks: a decimal comma, and a decimal
# separator of two bytes.
bw_ensure_test_locales() {
    bw_ensure_locale ru_RU.UTF-8 ru_RU
    bw_ensure_locale ps_AF.UTF-8 ps_AF
}

# The arm64 cross build (scripts/cross_arm64.sh, scripts/package.sh --arm64):
# Debian's cross compilers, the arm64 libraries beside the host's (their
# versions must equal the host's, so apt may bring the host's up to date too),
# and qemu-user to run arm64 programs. The host's Qt tools (moc, rcc) come
# from qt6-base-dev-tools above; the X11 and AT-SPI libraries are there for
# the configure step only, which finds every library the suites name.
BW_ARM64_PACKAGES=(
    crossbuild-essential-arm64 qemu-user
    qt6-base-dev:arm64 libgl-dev:arm64 libx11-dev:arm64 libatspi2.0-dev:arm64
)

bw_install_arm64() {
    if ! dpkg --print-foreign-architectures | grep -qx arm64; then
        echo "Adding the arm64 architecture to dpkg"
        bw_as_root dpkg --add-architecture arm64
    fi
    bw_install_missing "${BW_ARM64_PACKAGES[@]}"
}

# The page for browsers (scripts/cross_web.sh, scripts/package.sh --web):
# emscripten with its prebuilt libraries (it takes the machine's node), and
# GoogleTest's sources, built with it for the suites; Chromium, its WebDriver
# and Debian's Python client for the browser suites, which run under
# /usr/bin/python3.
BW_WEB_PACKAGES=(
    emscripten googletest zip
    chromium chromium-driver python3-selenium
)

bw_install_web() {
    bw_install_missing "${BW_WEB_PACKAGES[@]}"
}

bw_install_packages() {
    bw_install_missing "${BW_PACKAGES[@]}"
}
