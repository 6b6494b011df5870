#!/bin/sh
# Random use of the whole program for as long as wanted: the random-use test
# (tests/widget/tst_randomuse.cpp) run for SECONDS with each SEED given, all
# seeds at once, each in a process of its own.
#
#   tools/random_use.sh SECONDS [SEED...]     (no seed: one from the clock)
#
# BUILD_DIR picks the build (default build-asan, as tools/sanitize.sh makes
# it; a plain build runs too). Each seed's output and its list of actions
# go to BUILD_DIR/randomuse/seed-N.out and seed-N.log; a failure prints the
# last actions. Exits non-zero when any seed failed.
set -e
cd "$(dirname "$0")/.."
SRC_DIR="$(pwd)"
SECONDS_EACH="${1:?usage: $0 SECONDS [SEED...]}"
shift
SEEDS="$*"
[ -n "$SEEDS" ] || SEEDS="$(date +%s)"
BUILD_DIR="${BUILD_DIR:-build-asan}"
TEST="$BUILD_DIR/tests/tst_randomuse/tst_randomuse"
if [ ! -x "$TEST" ]; then
    echo "random_use: $TEST is not built" >&2
    exit 2
fi
if grep -q 'fsanitize=address' "$BUILD_DIR/CMakeCache.txt"; then
    # As tools/sanitize.sh runs the suite.
    export UBSAN_OPTIONS="print_stacktrace=1"
    export ASAN_OPTIONS="detect_leaks=1"
    export LSAN_OPTIONS="suppressions=$SRC_DIR/tools/lsan.supp:print_suppressions=0"
fi
export QT_QPA_PLATFORM=offscreen
# Qt Test ends a test function after 5 minutes by default.
export QTEST_FUNCTION_TIMEOUT=$(((SECONDS_EACH + 600) * 1000))
TEST="$(cd "$(dirname "$TEST")" && pwd)/tst_randomuse"
OUT_DIR="$(cd "$BUILD_DIR" && pwd)/randomuse"
mkdir -p "$OUT_DIR"

# The runs are this script's own children, waited for by their ids.
PIDS=""
for seed in $SEEDS; do
    # Each run in a folder of its own: its log file and settings are its own.
    mkdir -p "$OUT_DIR/run-$seed"
    (cd "$OUT_DIR/run-$seed" && RYN_RANDOM_SEED="$seed" RYN_RANDOM_SECONDS="$SECONDS_EACH" \
        RYN_RANDOM_LOG="$OUT_DIR/seed-$seed.log" "$TEST" -maxwarnings 0 >"$OUT_DIR/seed-$seed.out" 2>&1) &
    PIDS="$PIDS $!:$seed"
done
failed=0
for entry in $PIDS; do
    pid="${entry%%:*}"
    seed="${entry#*:}"
    if wait "$pid"; then
        grep "^random use: seed $seed," "$OUT_DIR/seed-$seed.out" || echo "random use: seed $seed passed"
    else
        failed=$((failed + 1))
        echo "random use: seed $seed FAILED, see $OUT_DIR/seed-$seed.out" >&2
        grep -A45 "^random use: seed $seed; the actions" "$OUT_DIR/seed-$seed.out" >&2 || true
    fi
done
[ "$failed" -eq 0 ]
