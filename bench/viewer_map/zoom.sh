#!/usr/bin/env bash
# The map's + and - buttons timed from outside beside Debian's GPS log viewer
# (Viking), with today's walk of 100 000 points: the screen of a virtual X display
# watched by build/bin/td_screen_timer from the click (Viking: its Zoom In and Zoom
# Out keys, Ctrl++ and Ctrl+-, as it has no buttons for them) until it stays still.
# Each run starts both programs on the walk, the view fitted to it, and zooms each
# in and out a few times, one level a step (Viking halves or doubles its scale);
# printed are the median and the range of all steps, and a picture of each
# program's screen once settled (PPM files in the picture folder, when one is given).
#   bench/viewer_map/zoom.sh [build folder] [runs] [earlier build folder] [picture folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
earlier=${3:+$(cd "$3" && pwd)}
pictures=${4:+$(mkdir -p "$4" && cd "$4" && pwd)}
steps=3
if [ -z "${TD_INSIDE_XVFB:-}" ]; then
    [ -n "${TD_SCREEN_TIMER:-}" ] || cmake --build "$build" --target td_screen_timer >/dev/null
    TD_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$0" "$build" "$runs" \
        "${earlier:-}" "${pictures:-}"
fi
command -v viking >/dev/null || { echo "zoom: viking is missing (scripts/setup.sh installs it)" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "zoom: xdotool is missing" >&2; exit 1; }
timer=${TD_SCREEN_TIMER:-$build/bin/td_screen_timer}
work=$(mktemp -d)
program=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
imei=356938035643809
mkdir -p "$work/runtime" "$work/ports" && chmod 700 "$work/runtime" "$work/ports"
export XDG_RUNTIME_DIR=$work/runtime TRAIL_DESK_PORT_REGISTRY=$work/ports

# A program folder per build: its settings without a tile server (Viking runs without
# its map sources too), its resources and page.
program_folder() {
    mkdir -p "$work/$1"
    cp -r "$2/dist/config" "$work/$1/"
    ln -s "$2/dist/resource" "$work/$1/resource"
    ln -s "$2/dist/js_gps" "$work/$1/js_gps"
    sed -i 's|<tile_url>[^<]*</tile_url>|<tile_url></tile_url>|' "$work/$1/config/app_config.xml"
}
program_folder now "$build"
[ -n "$earlier" ] && program_folder earlier "$earlier"

# The walk, in trail_desk's PC folder under its log name, and as a file for Viking.
python3 - "$work" "$imei" <<'PY'
import datetime, math, os, sys
work, imei, n = sys.argv[1], sys.argv[2], 100000
start = datetime.datetime.combine(datetime.date.today(), datetime.time(0, 0))
end = start + datetime.timedelta(seconds=n - 1)
folder = os.path.join(work, 'walk/data/trail_desk/position_logs', imei)
os.makedirs(folder)
header = bytearray(179)
header[4:4 + 5 + len(imei)] = ('IMEI:' + imei).encode()
header[54:54 + 14] = b"Taro's Roamlet"
open(os.path.join(folder, '__position_log_ctrl.ctrl'), 'wb').write(header)
out = ['<?xml version="1.0" encoding="UTF-8"?>\n<gpx xmlns="http://www.topografix.com/GPX/1/1" version="1.1" '
       'creator="zoom">\n <trk>\n  <trkseg>\n']
for i in range(n):
    t = (start + datetime.timedelta(seconds=i)).strftime('%Y-%m-%dT%H:%M:%SZ')
    out.append('   <trkpt lat="%.6f" lon="%.6f"><ele>20.0</ele><time>%s</time></trkpt>\n'
               % (35.68 + 3e-6 * i + 0.002 * math.sin(i / 150.0), 139.76 + 3.6e-6 * i, t))
out.append('  </trkseg>\n </trk>\n</gpx>\n')
name = 'CopCmd' + start.strftime('%Y%m%d%H%M%S') + end.strftime('%Y%m%d%H%M%S') + '.gpx'
for path in (os.path.join(folder, name), os.path.join(work, 'walk.gpx')):
    with open(path, 'w') as f:
        f.write(''.join(out))
PY
# Viking's settings live in a home of its own, kept from run to run: its first start
# may ask about its internet features, answered No once here.
mkdir -p "$work/viking/config/viking" "$work/viking/data"
XDG_CONFIG_HOME=$work/viking/config XDG_DATA_HOME=$work/viking/data HOME=$work/viking viking >/dev/null 2>&1 &
program=$!
sleep 4
xdotool mousemove 108 131 click 1
sleep 1
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
program=

record() { sed -n "s/.*\b$3=\([-0-9.]*\).*/\1/p" <<<"$2" >>"$work/figure.$1"; }
stop() {
    kill "$program" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$program" 2>/dev/null || true
    program=
}
# start <home> <command...>: started and left to settle, left running.
start() {
    local home=$1 line
    shift
    line=$(XDG_CONFIG_HOME=$work/$home/config XDG_DATA_HOME=$work/$home/data HOME=$work/$home \
        "$timer" --keep --still 4 "$@")
    program=$(sed -n 's/^pid=\([0-9]*\).*/\1/p' <<<"$line")
    grep -q 'still=1' <<<"$line" || echo "zoom: $* did not settle within 30 s" >&2
}
# step <figure> <command...>: the command (a click or a key) -> settled.
step() {
    local figure=$1 line
    shift
    line=$("$timer" --still 1.5 "$@")
    record "$figure" "$line" settled
    grep -q 'still=1' <<<"$line" || echo "zoom: $figure did not settle" >&2
}
picture() {
    [ -z "$pictures" ] || import -window root "$pictures/$1.ppm" 2>/dev/null || true
}
# The + and - buttons of the map's zoom bar at its top left (the map begins at
# x 420, y 168 in the main window's viewer page).
trail_desk() {
    local name=$1 folder=$2 binary=$3 i
    rm -rf "$work/walk/config"
    TD_PROGRAM_DIR=$work/$folder start walk "$binary/dist/trail_desk"
    # The walk's box unticked and ticked again: the view fitted to it, as Viking
    # starts.
    "$timer" --still 1.5 xdotool mousemove 158 453 click 1 >/dev/null
    "$timer" --still 1.5 xdotool mousemove 158 453 click 1 >/dev/null
    picture "$name.start"
    for i in $(seq "$steps"); do
        step "$name.zoom_in" xdotool mousemove 431 185 click 1
        [ "$i" != 1 ] || picture "$name.zoom_in"
        step "$name.zoom_out" xdotool mousemove 431 216 click 1
    done
    stop
}
viking_run() {
    local i
    start viking viking "$work/walk.gpx"
    xdotool mousemove 660 400
    picture viking.start
    for i in $(seq "$steps"); do
        step viking.zoom_in xdotool key ctrl+plus
        [ "$i" != 1 ] || picture viking.zoom_in
        step viking.zoom_out xdotool key ctrl+minus
    done
    stop
}
for r in $(seq "$runs"); do
    echo "zoom: run $r of $runs" >&2
    trail_desk trail_desk now "$build"
    viking_run
    [ -z "$earlier" ] || trail_desk trail_desk_earlier earlier "$earlier"
done

printf '%-28s %8s %16s\n' "$runs runs of $steps steps" median range
for f in "$work"/figure.*; do
    sort -g "$f" | awk -v key="${f##*/figure.}" '{v[NR] = $1}
        END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
             printf "%-28s %6.2f s %7.2f-%.2f s\n", key, m, v[1], v[NR]}'
done
