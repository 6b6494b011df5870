#!/bin/sh
# Runs the built test suite RUNS times in a row with LOOPS busy loops beside
# it, as on a loaded machine, and tells how often each test failed.
#
#   tools/stress.sh [RUNS] [LOOPS]        (default 20 runs, 8 loops)
#
# BUILD_DIR picks the build (default build; a sanitizer build such as
# build-asan is run as tools/sanitize.sh runs it), JOBS the tests run at
# once (default nproc). The output of each run that failed is kept in
# BUILD_DIR/stress/run-N.log. Exits non-zero when any run failed.
set -e
cd "$(dirname "$0")/.."
SRC_DIR="$(pwd)"
RUNS="${1:-20}"
LOOPS="${2:-8}"
BUILD_DIR="${BUILD_DIR:-build}"
JOBS="${JOBS:-$(nproc)}"
if [ ! -f "$BUILD_DIR/CTestTestfile.cmake" ]; then
    echo "stress: no test suite built in $BUILD_DIR" >&2
    exit 2
fi
cd "$BUILD_DIR"
LOG_DIR="$(pwd)/stress"
rm -rf "$LOG_DIR"
mkdir -p "$LOG_DIR"

EXCLUDE=""
if grep -q 'fsanitize=address' CMakeCache.txt; then
    # As tools/sanitize.sh runs the suite.
    export UBSAN_OPTIONS="print_stacktrace=1"
    export ASAN_OPTIONS="detect_leaks=1"
    export LSAN_OPTIONS="suppressions=$SRC_DIR/tools/lsan.supp:print_suppressions=0"
    export QT_XCB_GL_INTEGRATION=none
    EXCLUDE='^tst_x11_webengineviewdialog$'
fi

# The busy loops are this script's own children, ended by their ids.
LOOP_PIDS=""
stop_loops() {
    for pid in $LOOP_PIDS; do
        kill "$pid" 2>/dev/null || true
    done
    LOOP_PIDS=""
}
trap stop_loops EXIT
trap 'stop_loops; exit 130' INT TERM
n=0
while [ "$n" -lt "$LOOPS" ]; do
    sh -c 'while :; do :; done' &
    LOOP_PIDS="$LOOP_PIDS $!"
    n=$((n + 1))
done

failed_runs=0
run=1
while [ "$run" -le "$RUNS" ]; do
    log="$LOG_DIR/run-$run.log"
    if ctest --output-on-failure --parallel "$JOBS" ${EXCLUDE:+-E "$EXCLUDE"} >"$log" 2>&1; then
        echo "stress: run $run of $RUNS passed"
        rm -f "$log"
    else
        failed_runs=$((failed_runs + 1))
        # The binaries that failed, and the test functions (rows) in them.
        sed -n 's/^[[:space:]]*[0-9][0-9]* - \([^ ]*\) .*/\1/p' "$log" >>"$LOG_DIR/binaries"
        sed -n 's/^FAIL!  : \([^(]*([^)]*)\).*/\1/p' "$log" >>"$LOG_DIR/functions"
        echo "stress: run $run of $RUNS FAILED: $(sed -n 's/^[[:space:]]*[0-9][0-9]* - \([^ ]*\) .*/\1/p' "$log" | tr '\n' ' ')"
    fi
    run=$((run + 1))
done
stop_loops

echo "stress: $failed_runs of $RUNS runs failed, $LOOPS busy loops, $JOBS tests at once"
if [ "$failed_runs" -gt 0 ]; then
    echo "stress: failures per test (logs in $LOG_DIR):"
    sort "$LOG_DIR/binaries" | uniq -c | sort -rn
    if [ -s "$LOG_DIR/functions" ]; then
        echo "stress: failures per test function:"
        sort "$LOG_DIR/functions" | uniq -c | sort -rn
    fi
    exit 1
fi
