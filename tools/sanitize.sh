#!/bin/sh
# Builds the suite with AddressSanitizer and UndefinedBehaviorSanitizer (GCC)
# into build-asan (or $ASAN_BUILD_DIR) and runs it there.
set -e
cd "$(dirname "$0")/.."
BUILD_DIR="${ASAN_BUILD_DIR:-build-asan}"
FLAGS="-O1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="$FLAGS" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$BUILD_DIR" --parallel "${JOBS:-$(nproc)}"
cd "$BUILD_DIR"
export UBSAN_OPTIONS="print_stacktrace=1"
# Leak checking is off: Qt's own start-up (the web engine's initialisation,
# the offscreen platform plugin, udev) leaves allocations that LeakSanitizer
# reports at the exit of every test, with stacks that end inside Qt.
export ASAN_OPTIONS="detect_leaks=0"
# The web view dialog test is left to the plain suite: under ASan the web
# engine's own start-up once hung it past the time-out on a loaded machine.
ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" -E '^tst_x11_webengineviewdialog$'
