#!/usr/bin/env bash
# Builds the page for browsers with emscripten (the preset web, build-web/)
# and runs every suite of that build through ctest, side by side:
#   the core's and the rules' suites, compiled to WebAssembly and run under
#   node (the core on its software extended path, as in every browser);
#   the page's folder as it ships (build-web/packages/batten-weight-<v>-web,
#   the page with its manifest and service worker), served on a free port of
#   127.0.0.1 and driven in headless Chromium through chromedriver with
#   Debian's python3-selenium (tests/web).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
bw_install_packages
bw_install_web
bw_took() { echo "cross_web.sh: $1 after $((SECONDS / 60)) min $((SECONDS % 60)) s"; }

cmake --preset web > /dev/null
cmake --build build-web --parallel "$(nproc)"
bw_took "build-web built"
# The browser suites spend most of their time waiting on what the page shows.
ctest --test-dir build-web --output-on-failure --timeout 600 --parallel "$(nproc)"
bw_took "build-web tested"
