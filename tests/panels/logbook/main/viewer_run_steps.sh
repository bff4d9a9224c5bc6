# Steps of the viewer's run tests (sourced after src, build and art are set): a program
# folder of the test's own with the shipped settings but no tile server, so nothing
# reaches the network, a data folder and a port registry of its own; scripts/run.sh
# with the simulated device (state used); the login from the title bar.
# shellcheck source=../../../support/screen_steps.sh
. "$src/tests/support/screen_steps.sh"
failure_shot=${failure_shot:-viewer_run_failure}
screen_begin
own_program_folder
sed -i 's|<tile_url>[^<]*</tile_url>|<tile_url></tile_url>|' "$work/config/app_config.xml"
ln -s "$build/dist/js_gps" "$work/js_gps"

# start_run: the device and trail_desk, until trail_desk is connected to the device.
start_run() {
    TD_RUN_NO_BUILD=1 TD_BUILD_DIR=$build TD_EMULATOR_STATE=used bash "$src/scripts/run.sh" >"$work/log" 2>&1 &
    run=$!
    wait_for 600 window_geometry || fail "no window titled Roamlet appeared"
    control=$(sed -n 's/^run:   .*--send \(.*\) help$/\1/p' "$work/log")
    [ -n "$control" ] || fail "run.sh did not name the device's control socket"
    wait_for 600 bash -c "'$build/bin/device_emulator' --send '$control' status | grep -q 'connected=1'" ||
        fail "trail_desk did not connect to the device"
    screen_settled || true
}

# log_in: "Log in", the password, Enter, until the device has the session.
log_in() {
    # From the window's right edge, as the title bar places it (the window may have grown).
    window_geometry
    local before
    before=$(shown_windows)
    xdotool mousemove $((wx + ww - 62)) $((wy + 60)) click 1
    wait_for 600 windows_more_than "$before" ||
        fail "no password entry after a click on Log in"
    screen_settled || true
    xdotool type --delay 30 roam2014
    xdotool key Return
    wait_for 600 bash -c "'$build/bin/device_emulator' --send '$control' session | grep -q 'logged_in=1'" ||
        fail "the device was not logged in"
}

# link_quiet: waits until trail_desk has asked the device nothing but heartbeats for 2 s
# (what the login started is done: the device's logs are listed, and the calendar no
# longer jumps to today); at most a minute.
link_quiet() {
    local last= now
    for _ in $(seq 30); do
        now=$("$build/bin/device_emulator" --send "$control" status |
            awk -F= '/^requests=/ {r = $2} /^heartbeats=/ {h = $2} END {print r - h}')
        [ "$now" = "$last" ] && return 0
        last=$now
        sleep 2
    done
    return 1
}

# show_5_march_2014: the calendar back a year at a time to 2014, then a month at a time
# to March, and a click on 5 March 2014, a Wednesday, in the grid's second row. Each
# step waits for the month it shows to be drawn before the next.
show_5_march_2014() {
    local back=$((($(date +%Y) - 2014) * 12 + $(date +%-m) - 3))
    for _ in $(seq $((back / 12))); do
        click_changed $((wx + 40)) $((wy + 173)) || fail "the calendar did not go back a year"
    done
    for _ in $(seq $((back % 12))); do
        click_changed $((wx + 85)) $((wy + 173)) || fail "the calendar did not go back a month"
    done
    xdotool mousemove $((wx + 133)) $((wy + 248)) click 1
}

# marker_pixels <picture>: the pixels of the logs' marker colour (#10ABDE) on the map.
marker_pixels() {
    convert "$1" -crop "700x520+270+150" +repage -fuzz 5% \
        -fill black +opaque "#10ABDE" -fill white -opaque "#10ABDE" -format "%[fx:int(mean*w*h)]" info:
}
