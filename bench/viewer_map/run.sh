#!/usr/bin/env bash
# Runs the map drawing benchmark on a virtual X display (a real window, painted as on
# a desktop): bench/viewer_map/run.sh [build folder] [runs]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
runs=${2:-5}
cmake --build "$build" --target bench_viewer_map >/dev/null
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$build/bin/bench_viewer_map" "$runs"
