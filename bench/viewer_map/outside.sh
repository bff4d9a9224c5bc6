#!/usr/bin/env bash
# The viewer timed from outside as the user waits, with today's walk of 10 000 and of
# 100 000 points in the PC folder: the screen of a virtual X display watched by
# build/bin/td_screen_timer from the click until it stays still. Per walk and run:
# the row's box unticked and ticked again (tick: markers, line, statistics, fit), the
# row clicked, the map's + and - buttons (with their animation), and the resident
# memory with the walk shown. Medians of the runs.
#   bench/viewer_map/outside.sh [build folder] [runs] [earlier build folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
earlier=${3:+$(cd "$3" && pwd)}
if [ -z "${TD_INSIDE_XVFB:-}" ]; then
    cmake --build "$build" --target td_screen_timer >/dev/null
    TD_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$0" "$build" "$runs" $earlier
fi
timer=$build/bin/td_screen_timer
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

# A program folder per build: its settings without a tile server, its resources and page.
program_folder() {
    mkdir -p "$work/$1"
    cp -r "$2/dist/config" "$work/$1/"
    ln -s "$2/dist/resource" "$work/$1/resource"
    ln -s "$2/dist/js_gps" "$work/$1/js_gps"
    sed -i 's|<tile_url>[^<]*</tile_url>|<tile_url></tile_url>|' "$work/$1/config/app_config.xml"
}
program_folder now "$build"
[ -n "$earlier" ] && program_folder earlier "$earlier"

for n in 10000 100000; do
    python3 - "$work/walk$n" "$imei" "$n" <<'PY'
import datetime, math, os, sys
home, imei, n = sys.argv[1], sys.argv[2], int(sys.argv[3])
start = datetime.datetime.combine(datetime.date.today(), datetime.time(0, 0))
end = start + datetime.timedelta(seconds=n - 1)
folder = os.path.join(home, 'data/trail_desk/position_logs', imei)
os.makedirs(folder)
header = bytearray(179)
header[4:4 + 5 + len(imei)] = ('IMEI:' + imei).encode()
header[54:54 + 14] = b"Taro's Roamlet"
open(os.path.join(folder, '__position_log_ctrl.ctrl'), 'wb').write(header)
with open(os.path.join(folder, 'CopCmd' + start.strftime('%Y%m%d%H%M%S') + end.strftime('%Y%m%d%H%M%S') + '.gpx'), 'w') as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\n<gpx xmlns="http://www.topografix.com/GPX/1/1" version="1.1" '
            'creator="outside">\n <trk>\n  <trkseg>\n')
    for i in range(n):
        t = (start + datetime.timedelta(seconds=i)).strftime('%Y-%m-%dT%H:%M:%SZ')
        f.write('   <trkpt lat="%.6f" lon="%.6f"><ele>20.0</ele><time>%s</time></trkpt>\n'
                % (35.68 + 3e-6 * i + 0.002 * math.sin(i / 150.0), 139.76 + 3.6e-6 * i, t))
    f.write('  </trkseg>\n </trk>\n</gpx>\n')
PY
done

record() { sed -n "s/.*\b$3=\([-0-9.]*\).*/\1/p" <<<"$2" >>"$work/figure.$1"; }
# act <figure> <x> <y>: a click into the running program, timed until the screen is still.
act() {
    local line
    line=$("$timer" --still 2 --rss-of "$program" xdotool mousemove "$2" "$3" click 1)
    record "$1" "$line" settled
    [ -z "${4:-}" ] || record "$4" "$line" rss_kb
}
# One build with one walk: started and left to settle, then the clicks.
run() {
    local name=$1 folder=$2 n=$3 binary=$4 line
    line=$(XDG_CONFIG_HOME=$work/walk$n/config XDG_DATA_HOME=$work/walk$n/data HOME=$work/walk$n \
        TD_PROGRAM_DIR=$work/$folder "$timer" --keep --still 3 "$binary/dist/trail_desk")
    program=$(sed -n 's/^pid=\([0-9]*\).*/\1/p' <<<"$line")
    act "$name.$n.untick" 158 453
    act "$name.$n.tick" 158 453 "$name.$n.shown_mb"
    act "$name.$n.click" 290 454
    act "$name.$n.zoom_in" 431 185
    act "$name.$n.zoom_out" 431 216
    kill "$program" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$program" 2>/dev/null || true
    program=
}
for r in $(seq "$runs"); do
    echo "outside: run $r of $runs" >&2
    for n in 10000 100000; do
        rm -rf "$work/walk$n/config"
        run trail_desk now "$n" "$build"
        if [ -n "$earlier" ]; then
            rm -rf "$work/walk$n/config"
            run trail_desk_earlier earlier "$n" "$earlier"
        fi
    done
done

median() { sort -g "$1" | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
printf '%-40s %10s\n' "median of $runs runs" ""
for f in "$work"/figure.*; do
    key=${f##*/figure.}
    value=$(median "$f")
    case $key in
    *_mb) value=$(awk -v kb="$value" 'BEGIN {printf "%.0f MB", kb / 1024}') ;;
    *) value=$(awk -v s="$value" 'BEGIN {printf "%.2f s", s}') ;;
    esac
    printf '%-40s %10s\n' "$key" "$value"
done
