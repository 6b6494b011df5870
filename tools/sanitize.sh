#!/bin/sh
# Builds the suite with AddressSanitizer and UndefinedBehaviorSanitizer (GCC)
# into build-asan (or $ASAN_BUILD_DIR) and runs it there, leak checks on.
set -e
cd "$(dirname "$0")/.."
SRC_DIR="$(pwd)"
BUILD_DIR="${ASAN_BUILD_DIR:-build-asan}"
# -g: a report names the file and line of every frame.
FLAGS="-O1 -g -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# LeakSanitizer's walk of dynamically allocated TLS can crash at exit
# ("Tracer caught signal 11") when a library with TLS of its own was loaded
# by a Qt plugin after start: libjpeg by the JPEG image plugin, libsystemd
# by D-Bus. Linked in, their TLS is static and walked safely.
TLS_LIBS="-Wl,--no-as-needed -l:libjpeg.so.62 -l:libsystemd.so.0 -Wl,--as-needed"
# The core is one shared library here, so that each test does not carry a
# copy of it with its debug information.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="$FLAGS" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined $TLS_LIBS" -DRYN_CORE_SHARED=ON
cmake --build "$BUILD_DIR" --parallel "${JOBS:-$(nproc)}"
du -sh "$BUILD_DIR"
cd "$BUILD_DIR"
export UBSAN_OPTIONS="print_stacktrace=1"
export ASAN_OPTIONS="detect_leaks=1"
# Qt's own start-up allocations (the offscreen screen) and libraries that
# never call our code are suppressed; see the file for what may go there.
export LSAN_OPTIONS="suppressions=$SRC_DIR/tools/lsan.supp:print_suppressions=0"

# The suppressions must not hide a leak of ours: the probe leaks one
# object of ours on purpose, and its report must name it, file and line.
PROBE_LOG="tests/leak_probe/leak_probe.log"
if QT_QPA_PLATFORM=offscreen tests/leak_probe/leak_probe >"$PROBE_LOG" 2>&1; then
    echo "sanitize: the deliberate leak of tests/leakcheck/leak_probe.cpp was not reported" >&2
    exit 1
fi
if ! grep -q "ObserverClient" "$PROBE_LOG" || ! grep -q "leak_probe.cpp:[0-9]" "$PROBE_LOG"; then
    echo "sanitize: the leak report does not name the leaked object and its line:" >&2
    cat "$PROBE_LOG" >&2
    exit 1
fi
echo "sanitize: the deliberate leak is reported"

# Under xvfb the display tests would load Mesa's software GL driver, which
# is unloaded before the leak check and leaves blocks of an unknown module
# that no suppression can name. The web view renders without it here.
export QT_XCB_GL_INTEGRATION=none

# The web view dialog test is left to the plain suite: under ASan the web
# engine's own start-up once hung it past the time-out on a loaded machine.
ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" -E '^tst_x11_webengineviewdialog$'
