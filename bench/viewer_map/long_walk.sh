#!/usr/bin/env bash
# A walk of a million points drawn, timed from outside as a user waits: trail_desk
# started with today's walk in its PC folder, beside Debian's GPS log viewer (Viking)
# opening the same GPX file, on a virtual X display whose whole screen is grabbed as
# often as possible (build/bin/td_screen_timer) until it stays still. For trail_desk
# the same walk also as KML, NMEA and CSV, and no log at all: the memory of drawing a
# point in each format is the peak above the empty start, per point.
#   bench/viewer_map/long_walk.sh [build folder] [runs] [earlier build folder] [points]
# (default build, 3 runs, 1 000 000 points); an earlier build (of another commit) is
# timed beside them as trail_desk_earlier. Printed: the median of the runs; settled =
# seconds from the start to the last change of the screen before 10 s of stillness
# (Viking reads a long file for seconds without a change on the screen), peak_mb =
# the process's peak resident memory (VmHWM) once settled, rss_mb = its resident
# memory then. Nothing reaches the network.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(cd "${1:-build}" && pwd)
runs=${2:-3}
earlier=${3:+$(cd "$3" && pwd)}
points=${4:-1000000}
if [ -z "${TD_INSIDE_XVFB:-}" ]; then
    cmake --build "$build" --target td_screen_timer track_convert >/dev/null
    TD_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$0" "$build" "$runs" \
        "${earlier:-}" "$points"
fi
command -v viking >/dev/null || { echo "long_walk: viking is missing (apt-get install viking)" >&2; exit 1; }
timer=$build/bin/td_screen_timer
work=$(mktemp -d)
program=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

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
mkdir -p "$work/runtime" "$work/ports" && chmod 700 "$work/runtime" "$work/ports"
export XDG_RUNTIME_DIR=$work/runtime TRAIL_DESK_PORT_REGISTRY=$work/ports
imei=356938035643809

# The walk of today as GPX, and a PC folder for each format (and one empty).
python3 - "$work" "$imei" "$points" <<'EOF'
import datetime, math, os, sys
work, imei, n = sys.argv[1], sys.argv[2], int(sys.argv[3])
start = datetime.datetime.combine(datetime.date.today(), datetime.time(0, 0))
end = start + datetime.timedelta(seconds=n - 1)
with open(os.path.join(work, 'walk.gpx'), 'w') as f:
    f.write('<?xml version="1.0" encoding="UTF-8" standalone="no" ?>\n'
            '<gpx xmlns="http://www.topografix.com/GPX/1/1" version="1.1" creator="long_walk">\n'
            ' <trk>\n  <name>CopCmd</name>\n  <trkseg>\n')
    for i in range(n):
        t = (start + datetime.timedelta(seconds=i)).strftime('%Y-%m-%dT%H:%M:%SZ')
        f.write('   <trkpt lat="%.6f" lon="%.6f"><ele>20.0</ele><time>%s</time></trkpt>\n'
                % (35.68 + 3e-6 * i + 0.002 * math.sin(i / 150.0), 139.76 + 3.6e-6 * i, t))
    f.write('  </trkseg>\n </trk>\n</gpx>\n')
for home in ['empty', 'gpx', 'kml', 'nmea', 'csv']:
    folder = os.path.join(work, home, 'data/trail_desk/position_logs', imei)
    os.makedirs(folder)
    header = bytearray(179)
    header[4:4 + 5 + len(imei)] = ('IMEI:' + imei).encode()
    header[54:54 + 14] = b"Taro's Roamlet"
    open(os.path.join(folder, '__position_log_ctrl.ctrl'), 'wb').write(header)
    open(os.path.join(work, home, 'log_name'), 'w').write(
        os.path.join(folder, 'CopCmd' + start.strftime('%Y%m%d%H%M%S') + end.strftime('%Y%m%d%H%M%S') + '.' + home))
EOF
# The GPX is the very file Viking opens; the others are our conversions of it.
cp "$work/walk.gpx" "$(cat "$work/gpx/log_name")"
for f in kml nmea csv; do
    "$build/bin/track_convert" "$work/walk.gpx" "$(cat "$work/$f/log_name")"
done
printf '%s points; files: ' "$points"
for f in gpx kml nmea csv; do printf '%s %d MB  ' "$f" $(($(stat -c %s "$(cat "$work/$f/log_name")") / 1048576)); done
echo

# Viking's settings live in a home of its own: its first start asks about its
# internet features, answered No once here.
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
# start <figure> <home> <command...>: from the start until the screen is still, then
# the peak memory of the program left running.
start() {
    local figure=$1 home=$2 line
    shift 2
    line=$(XDG_CONFIG_HOME=$work/$home/config XDG_DATA_HOME=$work/$home/data HOME=$work/$home \
        "$timer" --keep --still 10 --max 120 "$@")
    program=$(sed -n 's/^pid=\([0-9]*\).*/\1/p' <<<"$line")
    record "$figure.settled" "$line" settled
    record "$figure.rss_mb" "$line" rss_kb
    awk '/^VmHWM:/ { print $2 }' "/proc/$program/status" >>"$work/figure.$figure.peak_mb"
    grep -q 'still=1' <<<"$line" || echo "long_walk: $figure did not settle within 120 s" >&2
    stop
}
for r in $(seq "$runs"); do
    echo "long_walk: run $r of $runs" >&2
    for home in empty gpx kml nmea csv; do
        rm -rf "$work/$home/config"
        TD_PROGRAM_DIR=$work/now start "trail_desk.$home" "$home" "$build/dist/trail_desk"
        if [ -n "$earlier" ]; then
            rm -rf "$work/$home/config"
            TD_PROGRAM_DIR=$work/earlier start "trail_desk_earlier.$home" "$home" "$earlier/dist/trail_desk"
        fi
    done
    start viking.empty viking viking
    start viking.gpx viking viking "$work/walk.gpx"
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
# Drawing: the peak above the empty start, per point.
for who in trail_desk trail_desk_earlier; do
    [ -f "$work/figure.$who.empty.peak_mb" ] || continue
    base=$(median "$work/figure.$who.empty.peak_mb")
    for f in gpx kml nmea csv; do
        peak=$(median "$work/figure.$who.$f.peak_mb")
        printf '%-40s %10s\n' "$who.$f drawing bytes/point" \
            "$(awk -v p="$peak" -v b="$base" -v n="$points" 'BEGIN {printf "%.0f", (p - b) * 1024 / n}')"
    done
done
