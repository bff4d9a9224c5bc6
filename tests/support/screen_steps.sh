# Shell steps of the tests that drive a program on an X display (sourced).
# shot writes into $art, through a picture of the whole screen in $work.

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
