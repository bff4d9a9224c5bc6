#!/usr/bin/env bash
# Matches 2 000 photos made at run time to a 10 000-point log and reports the time
# split into listing, reading and matching, then the same through the viewer and the
# map page: bench/photos/run.sh [build folder] [runs] [photos] [markers]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
cmake --build "$build" --target bench_photos >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bin/bench_photos" "${2:-5}" "${3:-2000}" "${4:-10000}"
