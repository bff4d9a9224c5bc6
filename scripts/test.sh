#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test: the normal
# build, the whole tree built once more under AddressSanitizer and
# UndefinedBehaviorSanitizer with the core libraries' tests run there, and a
# short run of each fuzz target on its seeds.
#   TD_QUICK=1 scripts/test.sh    only the normal build and its tests
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)

bash scripts/setup.sh

step() { printf '\n=== %s (%s)\n' "$*" "$(date +%T)"; }

step "build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"

step "tests"
ctest --test-dir build -j"$jobs" --output-on-failure --timeout 600

[ "${TD_QUICK:-0}" = 1 ] && exit 0

# The whole tree, so that a sanitizer build that breaks (a build tool tripping
# over a sanitizer) shows here; the tests that run under it are the core ones.
step "sanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTD_SANITIZE=ON -DTD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
step "core tests under the sanitizers"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan -L core -j"$jobs" --output-on-failure --timeout 900

step "fuzz targets"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTD_FUZZ=ON -DTD_TESTS=OFF -DTD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzzers
bash scripts/fuzz.sh build-fuzz "${TD_FUZZ_SECONDS:-20}"
step "done"
