#!/bin/sh
# Builds the fuzz targets with clang and AddressSanitizer into build-fuzz
# (or $FUZZ_BUILD_DIR) and runs each for the given seconds (default 60) on
# its seed corpus. Inputs found on the way go to build-fuzz/fuzz/corpus-*,
# a crashing input to build-fuzz/fuzz/crash-*.
set -e
cd "$(dirname "$0")/.."
SECS="${1:-60}"
BUILD_DIR="${FUZZ_BUILD_DIR:-build-fuzz}"
TARGETS="devicemanager observer cjsonnode musicdb coverimage"
FLAGS="-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer"
CC=clang-14 CXX="${FUZZ_CXX:-clang++-14}" cmake -S . -B "$BUILD_DIR" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRYN_FUZZ=ON -DRYN_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address"
cmake --build "$BUILD_DIR" --parallel "${JOBS:-$(nproc)}" \
    --target $(for t in $TARGETS; do printf 'fuzz_%s ' "$t"; done)
for t in $TARGETS; do
    mkdir -p "$BUILD_DIR/fuzz/corpus-$t"
    echo "== fuzz_$t for $SECS s"
    "$BUILD_DIR/fuzz/fuzz_$t" -max_total_time="$SECS" -print_final_stats=1 \
        -artifact_prefix="$BUILD_DIR/fuzz/crash-$t-" "$BUILD_DIR/fuzz/corpus-$t" "tests/fuzz/corpus/$t"
done
