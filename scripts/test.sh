#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test: the normal
# build, the whole tree built once more under AddressSanitizer and
# UndefinedBehaviorSanitizer with the core libraries' tests run there, and a
# short run of each fuzz target on its seeds.
#   TD_QUICK=1 scripts/test.sh    only the normal build and its tests
#   TD_LEAN=1 scripts/test.sh     for a machine with little disk (CI): no compiler
#                                 cache, no debug information in the normal build,
#                                 line tables only under the sanitizers, and each
#                                 build tree removed once its tests have passed
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)

bash scripts/setup.sh

step() { printf '\n=== %s (%s, %s free)\n' "$*" "$(date +%T)" "$(df -h --output=avail . | tail -n 1 | tr -d ' ')"; }

lean=${TD_LEAN:-0}
normal_flags=()
asan_flags=()
if [ "$lean" = 1 ]; then
    # On a fresh machine the cache only doubles every object on the disk.
    export CCACHE_DISABLE=1
    normal_flags=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG")
    asan_flags=(-DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1")
fi

step "build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${normal_flags[@]}" >/dev/null
cmake --build build -j"$jobs"

step "tests"
ctest --test-dir build -j"$jobs" --output-on-failure --timeout 600

[ "${TD_QUICK:-0}" = 1 ] && exit 0
if [ "$lean" = 1 ]; then rm -rf build; fi

# The whole tree, so that a sanitizer build that breaks (a build tool tripping
# over a sanitizer) shows here; the tests that run under it are the core ones.
step "sanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTD_SANITIZE=ON -DTD_BENCH=OFF "${asan_flags[@]}" >/dev/null
cmake --build build-asan -j"$jobs"
step "core tests under the sanitizers"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan -L core -j"$jobs" --output-on-failure --timeout 900
if [ "$lean" = 1 ]; then rm -rf build-asan; fi

step "fuzz targets"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTD_FUZZ=ON -DTD_TESTS=OFF -DTD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzzers
bash scripts/fuzz.sh build-fuzz "${TD_FUZZ_SECONDS:-20}"
step "done"
