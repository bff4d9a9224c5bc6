#!/usr/bin/env bash
# The README's run command as a new user starts it, on an X display (run
# through run_under_xvfb.sh): scripts/run.sh starts the simulated device (state
# used) and trail_desk, which finds it and connects without a click; the user
# opens the device list, then logs in from the title bar with the device's
# password. Pictures of the device list and of the logged-in title bar are kept
# in the artefact folder.
#   login_screenshots.sh <source folder> <build folder> <artefact folder>
set -euo pipefail
src=$1
build=$2
art=$3
# shellcheck source=../../support/screen_steps.sh
. "$src/tests/support/screen_steps.sh"
screen_begin
own_program_folder
# No copy-or-move question after the login: the title bar is waited for once the login's
# windows are gone.
sed -i 's|<skip_check_popup>[^<]*</skip_check_popup>|<skip_check_popup>1</skip_check_popup>|' \
    "$work/config/app_config.xml"
device() { "$build/bin/device_emulator" --send "$control" "$@"; }

TD_RUN_NO_BUILD=1 TD_BUILD_DIR=$build TD_EMULATOR_STATE=used bash "$src/scripts/run.sh" >"$work/log" 2>&1 &
run=$!
wait_for 600 window_geometry || fail "no window titled Roamlet appeared"
control=$(sed -n 's/^run:   .*--send \(.*\) help$/\1/p' "$work/log")
[ -n "$control" ] || fail "run.sh did not name the device's control socket"

# Found and connected without a click.
wait_for 600 bash -c "'$build/bin/device_emulator' --send '$control' status | grep -q 'connected=1'" ||
    fail "trail_desk did not connect to the device: $(device status | tr '\n' ' ')"
screen_settled || true

# The title bar's "Connect" shows the device list: the device, connected.
xdotool mousemove $((wx + 670)) $((wy + 116)) click 1
listed() {
    local r g b
    read -r r g b <<<"$(pixel "$1" 600 247)"
    [ "$r" -gt 150 ] && [ "$r" -lt 240 ] && [ "$b" -gt 200 ]
}
shot_until 300 listed login_device_list || true
screen_settled || true
shot login_device_list
read -r r g b <<<"$(pixel "$art/login_device_list.png" 600 217)"
[ $((b - r)) -gt 60 ] || fail "no blue table header below the refresh button at (600,217): $r $g $b"
read -r r g b <<<"$(pixel "$art/login_device_list.png" 600 247)"
[ "$r" -gt 150 ] && [ "$r" -lt 240 ] && [ "$b" -gt 200 ] || fail "no selected device row at (600,247): $r $g $b"
read -r r g b <<<"$(pixel "$art/login_device_list.png" 600 400)"
[ "$r" -gt 240 ] && [ "$g" -gt 240 ] || fail "more than one row in the table at (600,400): $r $g $b"

# "Log in", the password, Enter.
shot login_title_bar_before 980 116
window_geometry
before=$(shown_windows)
xdotool mousemove $((wx + ww - 62)) $((wy + 60)) click 1
wait_for 600 windows_more_than "$before" ||
    fail "no password entry after a click on Log in"
screen_settled || true
xdotool type --delay 30 roam2014
import -window root "$art/login_password_entry.png"
xdotool key Return
wait_for 600 bash -c "'$build/bin/device_emulator' --send '$control' session | grep -q 'logged_in=1'" ||
    fail "the device was not logged in: $(device session | tr '\n' ' ')"
# The dialog and the notice "Logged in successfully." gone.
wait_for 600 windows_at_most "$before" || fail "the login's windows stayed open"
screen_settled || true
shot login_title_bar 980 116
cmp -s "$art/login_title_bar_before.png" "$art/login_title_bar.png" && fail "the title bar did not change on the login"
rm -f "$art/login_title_bar_before.png"
echo "ok: screenshots in $art"
