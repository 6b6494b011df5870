#!/bin/sh
# Installs the dependencies, builds and starts the program. Run as a user,
# only installing missing packages asks for sudo (deps.sh); run as root, the
# program turns its web login's sandbox off by itself.
set -e
cd "$(dirname "$0")"
BUILD_DIR="${BUILD_DIR:-build}"
if [ -e "$BUILD_DIR" ] && [ ! -w "$BUILD_DIR" ]; then
    echo "run.sh: $BUILD_DIR belongs to another user (built as root?); remove it or set BUILD_DIR" >&2
    exit 1
fi
export BUILD_DIR
./build.sh
exec "$BUILD_DIR/ryn" "$@"
