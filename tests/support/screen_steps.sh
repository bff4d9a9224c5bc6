# Shell steps of the tests that drive a program on an X display (sourced).
# shot writes into $art, through a picture of the whole screen in $work.

# screen_begin: $art made and $work, a folder of the test's own, removed on
# exit together with the program started in it ($run, killed then); fail <why>
# says why with the run's log and, where $failure_shot is set, a picture of the
# screen under that name.
screen_begin() {
    mkdir -p "$art"
    work=$(mktemp -d)
    run=
    trap screen_end EXIT
    fail() {
        echo "FAIL: $*" >&2
        [ -f "$work/log" ] && grep -v '^PHONON' "$work/log" | sed 's/^/  run: /' >&2
        if [ -n "${failure_shot:-}" ]; then
            import -window root "$art/$failure_shot.png" 2>/dev/null || true
        fi
        exit 1
    }
}
# The processes whose parent is $1 (read from /proc: no procps needed).
children_of() {
    local stat rest
    for stat in /proc/[0-9]*/stat; do
        read -r rest <"$stat" 2>/dev/null || continue
        rest=${rest##*) }
        set -- "$1" $rest
        [ "$3" = "$1" ] && echo "${stat//[^0-9]/}"
    done
    return 0
}
# Ends $run and what it started (scripts/run.sh leaves the program and the device
# running when it is killed itself), and waits until they are gone, so that none
# still writes into $work while it is removed.
screen_end() {
    if [ -n "$run" ]; then
        local kids pid
        kids=$(children_of "$run")
        kill $kids "$run" 2>/dev/null || true
        for pid in $kids; do
            for _ in $(seq 100); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
            kill -9 "$pid" 2>/dev/null || true
        done
        wait "$run" 2>/dev/null || true
    fi
    rm -rf "$work" 2>/dev/null || { sleep 1; rm -rf "$work" 2>/dev/null || true; }
}
# own_program_folder: $work as a program folder with the build's settings and
# resources (the code is loaded from beside the build's trail_desk), a user's
# home and a port registry of its own.
own_program_folder() {
    cp -r "$build/dist/config" "$work/"
    ln -s "$build/dist/resource" "$work/resource"
    export TD_PROGRAM_DIR=$work
    export XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
    mkdir -m 700 "$work/ports"
    export TRAIL_DESK_PORT_REGISTRY=$work/ports
}

wait_for() { # wait_for <tries of 0.1 s> <command...>
    local n=$1
    shift
    for _ in $(seq "$n"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
window_geometry() { # sets wx wy ww wh of the window titled Roamlet
    local info
    info=$(xwininfo -name Roamlet 2>/dev/null) || return 1
    wx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    wy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    ww=$(awk '/Width:/ {print $2}' <<<"$info")
    wh=$(awk '/Height:/ {print $2}' <<<"$info")
    grep -q "IsViewable" <<<"$info"
}
pixel() { # pixel <image> <x> <y> -> "r g b"
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}
shot() { # shot <name> [<w> <h> <x> <y>]: the window (or that part of it)
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "${2:-$ww}x${3:-$wh}+$((wx + ${4:-0}))+$((wy + ${5:-0}))" +repage "$art/$1.png"
}
# screen_settled: waits until the screen stays the same over half a second but
# for a text cursor's blink (what the last step started is drawn: a page shown,
# a list filled, a notice faded out); at most a minute, false then.
screen_settled() {
    local deadline=$((SECONDS + 60)) differ
    import -window root "$work/settled_a.png"
    while :; do
        sleep 0.5
        import -window root "$work/settled_b.png"
        differ=$(compare -metric AE "$work/settled_a.png" "$work/settled_b.png" null: 2>&1 || true)
        awk -v n="${differ%% *}" 'BEGIN { exit !(n + 0 <= 64) }' && return 0
        [ "$SECONDS" -lt "$deadline" ] || return 1
        mv "$work/settled_b.png" "$work/settled_a.png"
    done
}
# click_settled <x> <y>: a click there on the screen, then screen_settled once the
# screen has changed (at most 10 s: a click on what is shown already changes nothing).
click_settled() {
    local differ
    import -window root "$work/settled_a.png"
    xdotool mousemove "$1" "$2" click 1
    for _ in $(seq 50); do
        import -window root "$work/settled_b.png"
        differ=$(compare -metric AE "$work/settled_a.png" "$work/settled_b.png" null: 2>&1 || true)
        awk -v n="${differ%% *}" 'BEGIN { exit !(n + 0 > 64) }' && break
        sleep 0.2
    done
    screen_settled
}
# click_changed <x> <y>: a click there on the screen, then until the screen shows
# something else (at most 10 s; false then): the next click goes to what this one drew.
click_changed() {
    local differ
    import -window root "$work/changed_a.png"
    xdotool mousemove "$1" "$2" click 1
    for _ in $(seq 100); do
        import -window root "$work/changed_b.png"
        differ=$(compare -metric AE "$work/changed_a.png" "$work/changed_b.png" null: 2>&1 || true)
        awk -v n="${differ%% *}" 'BEGIN { exit !(n + 0 > 64) }' && return 0
        sleep 0.1
    done
    return 1
}
# shown_windows: how many windows trail_desk shows.
shown_windows() { xdotool search --onlyvisible --classname trail_desk 2>/dev/null | wc -l; }
windows_more_than() { [ "$(shown_windows)" -gt "$1" ]; }
windows_at_most() { [ "$(shown_windows)" -le "$1" ]; }
# shot_until <tries of 0.2 s> <check> <name> [<w> <h> <x> <y>]: the shot again until
# <check> <picture> holds; false when it never did (the last picture kept).
shot_until() {
    local n=$1 check=$2 name=$3
    shift 3
    for _ in $(seq "$n"); do
        shot "$name" "$@"
        "$check" "$art/$name.png" && return 0
        sleep 0.2
    done
    return 1
}
