#!/usr/bin/env bash
# Sets up a fresh machine, builds, then starts the simulated device and
# trail_desk, which finds the device, connects to it and offers the login.
#   scripts/run.sh [trail_desk arguments]
# TD_EMULATOR_STATE  the simulated device's state: used (default; password
#                    roam2014) or first_use (the first-use steps on connection)
# TD_RUN_NO_BUILD=1  start what is built already (no set-up, no build)
# TD_BUILD_DIR       the build folder (default build)
# Without a display it runs on a virtual X display (xvfb-run) and keeps pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TD_BUILD_DIR:-build}
if [ -z "${TD_RUN_NO_BUILD:-}" ]; then
    bash scripts/setup.sh
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" -j"$(nproc)"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # No display here (a server, a CI machine): run on a virtual one and keep
    # pictures of the window, so the run can still be seen.
    echo "run: no display; trail_desk runs on a virtual X display, pictures in $build/artifacts/run_*.png"
    TD_RUN_NO_BUILD=1 TD_BUILD_DIR="$build" TD_RUN_VIRTUAL=1 \
        exec xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$@"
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
if [ -n "${TD_RUN_VIRTUAL:-}" ]; then
    mkdir -p "$build/artifacts"
    (
        for shot in 1 2 3; do
            sleep 5
            import -window root "$build/artifacts/run_$shot.png" 2>/dev/null &&
                echo "run: picture $build/artifacts/run_$shot.png"
        done
    ) &
fi
"$build/dist/trail_desk" "$@"
