#!/usr/bin/env bash
# trail_desk at rest takes next to no CPU (run through run_under_xvfb.sh): the real
# program with every panel, started by scripts/run.sh with the simulated device, idles
# connected, logged in, on each page of the title bar and hidden to the notification
# area; over each idle span its CPU time stays far below a core's. A layout that asks
# for a new layout each time it settles, or a timer that never stops, uses the span up.
# Nor does it load a GL driver that nothing draws with.
#   rest_test.sh <source folder> <build folder> <artefact folder>
set -euo pipefail
src=$1
build=$2
art=$3
failure_shot=rest_failure
# shellcheck source=../panels/logbook/main/viewer_run_steps.sh
. "$src/tests/panels/logbook/main/viewer_run_steps.sh"
# No copy-or-move question after the login: the rest after it is measured.
sed -i 's|<skip_check_popup>[^<]*</skip_check_popup>|<skip_check_popup>1</skip_check_popup>|' \
    "$work/config/app_config.xml"

hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$program/stat"; }
# settle: waits until what the last step started is done, a second in which the
# program takes under a tenth of a core; at most a minute (a program that never
# settles then fails the span after it). A loaded machine makes the work take
# longer, never the idle program take more ticks.
settle() {
    local t0 t1
    for _ in $(seq 60); do
        t0=$(cpu_ticks)
        sleep 1
        t1=$(cpu_ticks)
        [ $((t1 - t0)) -lt $((hz / 10)) ] && return 0
    done
    return 0
}
# at_rest <what>: settled, then over 3 s the program takes under a tenth of a core
# (a loop takes all of it).
at_rest() {
    local t0 t1
    settle
    t0=$(cpu_ticks)
    sleep 3
    t1=$(cpu_ticks)
    echo "at rest $1: $((t1 - t0)) ticks of $((3 * hz)) in 3 s"
    [ $((t1 - t0)) -lt $((3 * hz / 10)) ] || fail "$1: $((t1 - t0)) of $((3 * hz)) CPU ticks in 3 s at rest"
}
click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; }

start_run
program=$(pgrep -P "$run" -x trail_desk) || fail "no trail_desk under run.sh"
at_rest "connected, logged out"
# Nothing draws with OpenGL: no window loads a GL driver (tens of MB for nothing).
! grep -q '_dri\.so' "/proc/$program/maps" || fail "a GL driver is loaded: $(grep -o '[^/]*_dri\.so' "/proc/$program/maps" | sort -u)"
log_in
at_rest "logged in, viewer"
# The title bar's pages, left to right: the position settings, the device settings,
# help, the device list, the program settings, and back to the viewer.
# On the two pages with tabs, each tab: the position settings' three and the device
# settings' six.
visit() { # visit <x> <y> <what>
    click_settled $((wx + $1)) $((wy + $2)) || true
    shot "rest_$(tr " " _ <<<"$3")"
    at_rest "on $3"
}
visit 250 115 "the position settings"
for tab in "geo-fencing:380" "continuous positioning:620" "scheduled positioning:130"; do
    visit "${tab##*:}" 176 "the ${tab%:*} tab"
done
visit 412 115 "the device settings"
for tab in "member:192" "general:312" "advanced:432" "history:552" "mail:672" "status:72"; do
    visit "${tab##*:}" 176 "the ${tab%:*} tab"
done
for page in "help:562" "device list:690" "settings:790" "viewer:90"; do
    visit "${page##*:}" 115 "the ${page%:*} page"
done

# Closing hides the window to the notification area (the shipped close_switch 0).
sed -i 's|<close_ask_switch>1</close_ask_switch>|<close_ask_switch>0</close_ask_switch>|' \
    "$XDG_CONFIG_HOME/trail_desk/app_config.xml"
window_geometry || fail "the window went away"
click $((ww - 26)) 18
wait_for 50 bash -c '! xwininfo -name Roamlet 2>/dev/null | grep -q IsViewable' || fail "closing did not hide the window"
at_rest "hidden to the notification area"
echo "ok"
