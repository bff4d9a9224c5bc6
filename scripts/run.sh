#!/usr/bin/env bash
# Sets up a fresh machine, builds, then starts the simulated device and
# trail_desk, which finds the device, connects to it and offers the login.
#   scripts/run.sh [trail_desk arguments]
# TD_EMULATOR_STATE  the simulated device's state: used (default; password
#                    roam2014) or first_use (the first-use steps on connection)
# TD_RUN_NO_BUILD=1  start what is built already (no set-up, no build)
# TD_BUILD_DIR       the build folder (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TD_BUILD_DIR:-build}
if [ -z "${TD_RUN_NO_BUILD:-}" ]; then
    bash scripts/setup.sh
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" -j"$(nproc)"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run: trail_desk needs a display (for a machine without one: xvfb-run -a bash scripts/run.sh)" >&2
    exit 1
fi

state=${TD_EMULATOR_STATE:-used}
log=$(mktemp -t trail_desk_device.XXXXXX)
"$build/bin/device_emulator" --state "$state" >"$log" 2>&1 &
device=$!
trap 'kill "$device" 2>/dev/null || true; wait "$device" 2>/dev/null || true; rm -f "$log"' EXIT
# The device has registered its ports once it has printed all its lines.
for _ in $(seq 100); do
    grep -q '^pacing=' "$log" && break
    kill -0 "$device" 2>/dev/null || { cat "$log" >&2; exit 1; }
    sleep 0.1
done
control=$(sed -n 's/^control=//p' "$log")
echo "run: simulated device (state $state) on $(sed -n 's/^diag_port=//p' "$log"); command it with:"
echo "run:   $build/bin/device_emulator --send $control help"
case "$state" in
used) echo "run: log in with the title bar's \"Log in\" and the password roam2014" ;;
first_use) echo "run: trail_desk takes you through the first use; choose a password of 6 to 10 letters or digits" ;;
esac
"$build/dist/trail_desk" "$@"
