#!/bin/sh
# Installs the dependencies, builds and starts the program.
set -e
cd "$(dirname "$0")"
./build.sh
exec "${BUILD_DIR:-build}/ryn" "$@"
