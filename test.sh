#!/bin/sh
# Installs the dependencies, builds and runs the whole test suite.
set -e
cd "$(dirname "$0")"
./build.sh
cd "${BUILD_DIR:-build}"
ctest --output-on-failure --parallel "$(nproc)"
