#!/usr/bin/env bash
# trail_desk beside Debian's GPS log viewer (Viking), timed from outside as a user
# waits for them: the whole screen of a virtual X display grabbed as often as possible
# (build/bin/td_screen_timer) from the start, or the click, until it stays still.
#   bench/screen/compare.sh [build folder] [runs] [earlier build folder]
# (default build, 5 runs); an earlier build (of another commit) is timed beside them
# as trail_desk_earlier.
# Each run, in turn on the same GPX file of a 100 000-point walk of today:
#   empty  trail_desk with no logs; Viking with no file
#   walk   trail_desk with the walk in the PC folder; Viking opening it; then the
#          walk's row clicked in trail_desk's log list, Viking's layer row clicked
#   past   trail_desk with 100 000 past logs in the PC folder (the calendar marked)
# Printed: the median of the runs of each figure; first = first change of the screen
# (the first paint), settled = the last change before 8 s of stillness (5 s after a
# click), rss = memory
# once settled. Nothing reaches the network: trail_desk has no tile server, Viking
# runs without its internet features.
set -euo pipefail
cd "$(dirname "$0")/../.."
src=$PWD
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
earlier=${3:+$(cd "$3" && pwd)}
if [ -z "${TD_INSIDE_XVFB:-}" ]; then
    [ -n "${TD_SCREEN_TIMER:-}" ] || cmake --build "$build" --target td_screen_timer >/dev/null
    TD_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$0" "$build" "$runs" $earlier
fi
command -v viking >/dev/null || { echo "compare: viking is missing (scripts/setup.sh installs it)" >&2; exit 1; }
timer=${TD_SCREEN_TIMER:-$build/bin/td_screen_timer}
work=$(mktemp -d)
program=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# trail_desk's program folder of its own: the build's settings without a tile server,
# its resources and map page; a user's home and runtime folder of its own.
mkdir -p "$work/program" "$work/runtime" && chmod 700 "$work/runtime"
cp -r "$build/dist/config" "$work/program/"
ln -s "$build/dist/resource" "$work/program/resource"
ln -s "$build/dist/js_gps" "$work/program/js_gps"
sed -i 's|<tile_url>[^<]*</tile_url>|<tile_url></tile_url>|' "$work/program/config/app_config.xml"
export TD_PROGRAM_DIR=$work/program XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/ports"
export TRAIL_DESK_PORT_REGISTRY=$work/ports
imei=356938035643809

# The walk, and the PC folders: one with the walk (under its log name), one with
# 100 000 small logs of past days, one empty.
python3 - "$work" "$imei" <<'EOF'
import datetime, math, os, struct, sys
work, imei = sys.argv[1], sys.argv[2]
def gpx(points, start):
    out = ['<?xml version="1.0" encoding="UTF-8" standalone="no" ?>\n'
           '<gpx xmlns="http://www.topografix.com/GPX/1/1" version="1.1" creator="compare">\n'
           ' <trk>\n  <name>CopCmd</name>\n  <trkseg>\n']
    for i in range(points):
        t = (start + datetime.timedelta(seconds=i)).strftime('%Y-%m-%dT%H:%M:%SZ')
        out.append('   <trkpt lat="%.6f" lon="%.6f"><ele>20.0</ele><time>%s</time></trkpt>\n'
                   % (35.68 + 3e-6 * i + 0.002 * math.sin(i / 150.0), 139.76 + 3.6e-6 * i, t))
    out.append('  </trkseg>\n </trk>\n</gpx>\n')
    return ''.join(out)
def name(start, points):
    end = start + datetime.timedelta(seconds=points - 1)
    return 'CopCmd' + start.strftime('%Y%m%d%H%M%S') + end.strftime('%Y%m%d%H%M%S') + '.gpx'
def folder(home):
    path = os.path.join(work, home, 'data/trail_desk/position_logs', imei)
    os.makedirs(path)
    header = bytearray(179)
    header[4:4 + 5 + len(imei)] = ('IMEI:' + imei).encode()
    header[54:54 + 14] = b"Taro's Roamlet"
    with open(os.path.join(path, '__position_log_ctrl.ctrl'), 'wb') as f:
        f.write(header)
    return path
today = datetime.datetime.combine(datetime.date.today(), datetime.time(0, 0))
walk = gpx(100000, today)
with open(os.path.join(work, 'walk.gpx'), 'w') as f:
    f.write(walk)
with open(os.path.join(folder('walk'), name(today, 100000)), 'w') as f:
    f.write(walk)
past = folder('past')
for i in range(100000):
    start = today - datetime.timedelta(days=1) - datetime.timedelta(minutes=20 * i)
    with open(os.path.join(past, name(start, 3)), 'w') as f:
        f.write(gpx(3, start))
folder('empty')
EOF
# Viking's settings live in a home of its own, kept from run to run: its first start
# asks about its internet features, answered No once here.
mkdir -p "$work/viking/config/viking" "$work/viking/data"
XDG_CONFIG_HOME=$work/viking/config XDG_DATA_HOME=$work/viking/data HOME=$work/viking viking >/dev/null 2>&1 &
program=$!
sleep 4
xdotool mousemove 108 131 click 1
sleep 1
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
program=

# record <figure> <line of td_screen_timer> <key>: keeps the key's value for the median.
record() { sed -n "s/.*\b$3=\([-0-9.]*\).*/\1/p" <<<"$2" >>"$work/figure.$1"; }
stop() {
    kill "$program" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$program" 2>/dev/null || true
    program=
}
# start <figure> <home> <command...>: start -> settled, the program left running.
start() {
    local figure=$1 home=$2 line
    shift 2
    line=$(XDG_CONFIG_HOME=$work/$home/config XDG_DATA_HOME=$work/$home/data HOME=$work/$home \
        "$timer" --keep --still 8 --log "$work/log" "$@")
    program=$(sed -n 's/^pid=\([0-9]*\).*/\1/p' <<<"$line")
    record "$figure.first" "$line" first
    record "$figure.settled" "$line" settled
    record "$figure.rss_mb" "$line" rss_kb
    grep -q 'still=1' <<<"$line" || echo "compare: $figure did not settle within 30 s" >&2
}
# click <figure> <x> <y>: click -> settled, in the running program.
click() {
    local line
    line=$("$timer" --still 5 --rss-of "$program" xdotool mousemove "$2" "$3" click 1)
    record "$1.click_settled" "$line" settled
    record "$1.click_rss_mb" "$line" rss_kb
}

# trail_desk <name> <build>: the three starts and the click of one build.
trail_desk() {
    start "$1.empty" empty "$2/dist/trail_desk"
    stop
    start "$1.walk" walk "$2/dist/trail_desk"
    # The walk's row, the first of the PC group's list.
    click "$1.walk" 290 445
    stop
    start "$1.past" past "$2/dist/trail_desk"
    stop
}
for run in $(seq "$runs"); do
    echo "compare: run $run of $runs" >&2
    rm -rf "$work"/{empty,walk,past}/config
    trail_desk trail_desk "$build"
    start viking.empty viking viking
    stop
    start viking.walk viking viking "$work/walk.gpx"
    # Its layer row in the layer tree.
    click viking.walk 69 128
    stop
    if [ -n "$earlier" ]; then
        rm -rf "$work"/{empty,walk,past}/config
        trail_desk trail_desk_earlier "$earlier"
    fi
done

median() { sort -g "$1" | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
printf '%-40s %10s\n' "median of $runs runs" ""
for f in "$work"/figure.*; do
    key=${f##*/figure.}
    value=$(median "$f")
    case $key in
    *rss_mb) value=$(awk -v kb="$value" 'BEGIN {printf "%.0f", kb / 1024}') ;;
    *) value=$(awk -v s="$value" 'BEGIN {printf "%.2f s", s}') ;;
    esac
    printf '%-40s %10s\n' "$key" "$value"
done
