#!/usr/bin/env bash
# The README's run with the viewer, on an X display (run through run_under_xvfb.sh):
# scripts/run.sh starts the simulated device (state used) and trail_desk, the user logs in
# from the title bar, goes back to March 2014 in the viewer's calendar and clicks 5 March:
# that day's device logs are read over the link and drawn over the offline map. The picture
# is kept as viewer_run_device_logs.png in the artefact folder.
#   viewer_run_screenshot.sh <source folder> <build folder> <artefact folder>
set -euo pipefail
src=$1
build=$2
art=$3
mkdir -p "$art"
work=$(mktemp -d)
run=
cleanup() {
    [ -n "$run" ] && kill "$run" 2>/dev/null && wait "$run" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/log" ] && grep -v '^PHONON' "$work/log" | sed 's/^/  run: /' >&2
    exit 1
}

# A data folder and a port registry of the test's own; no tile server, so nothing
# reaches the network.
dist=$build/dist
cp -r "$dist/config" "$work/"
sed -i 's|<tile_url>[^<]*</tile_url>|<tile_url></tile_url>|' "$work/config/app_config.xml"
# The device's and the PC's logs listed, and no copy-or-move question after the login:
# the device's logs are drawn from the device (log_job_screenshot.sh answers the question).
sed -i -e 's|<skip_check_popup>[^<]*</skip_check_popup>|<skip_check_popup>1</skip_check_popup>|' \
    -e 's|<log_location>[^<]*</log_location>|<log_location>2</log_location>|' "$work/config/app_config.xml"
ln -s "$dist/resource" "$work/resource"
ln -s "$dist/js_gps" "$work/js_gps"
export TD_PROGRAM_DIR=$work
export XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
mkdir -m 700 "$work/ports"
export TRAIL_DESK_PORT_REGISTRY=$work/ports

# shellcheck source=../../../support/screen_steps.sh
. "$src/tests/support/screen_steps.sh"
device() { "$build/bin/device_emulator" --send "$control" "$@"; }

TD_RUN_NO_BUILD=1 TD_BUILD_DIR=$build TD_EMULATOR_STATE=used bash "$src/scripts/run.sh" >"$work/log" 2>&1 &
run=$!
wait_for 150 window_geometry || fail "no window titled Roamlet appeared"
control=$(sed -n 's/^run:   .*--send \(.*\) help$/\1/p' "$work/log")
[ -n "$control" ] || fail "run.sh did not name the device's control socket"
wait_for 150 bash -c "'$build/bin/device_emulator' --send '$control' status | grep -q 'connected=1'" ||
    fail "trail_desk did not connect to the device"
sleep 0.5

# "Log in", the password, Enter.
xdotool mousemove $((wx + 918)) $((wy + 60)) click 1
sleep 0.7
xdotool type --delay 30 roam2014
xdotool key Return
wait_for 50 bash -c "'$build/bin/device_emulator' --send '$control' session | grep -q 'logged_in=1'" ||
    fail "the device was not logged in"
sleep 3 # the device's logs are listed; the notices fade out

# The calendar: back a year at a time to 2014, then a month at a time to March.
back=$((($(date +%Y) - 2014) * 12 + $(date +%-m) - 3))
for _ in $(seq $((back / 12))); do
    xdotool mousemove $((wx + 40)) $((wy + 173)) click 1
    sleep 0.15
done
for _ in $(seq $((back % 12))); do
    xdotool mousemove $((wx + 85)) $((wy + 173)) click 1
    sleep 0.15
done
# 5 March 2014, a Wednesday, in the grid's second row.
xdotool mousemove $((wx + 133)) $((wy + 248)) click 1
sleep 3
shot viewer_run_device_logs
# The device group's marker colour (#10ABDE, its start and end markers) on the map.
count=$(convert "$art/viewer_run_device_logs.png" -crop "700x520+270+150" +repage -fuzz 5% \
    -fill black +opaque "#10ABDE" -fill white -opaque "#10ABDE" -format "%[fx:int(mean*w*h)]" info:)
[ "$count" -gt 40 ] || fail "no device log drawn on the map ($count pixels of its colour)"
echo "ok: $count pixels of the device's markers; picture in $art/viewer_run_device_logs.png"
