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
