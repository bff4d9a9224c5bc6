#!/usr/bin/env bash
# A new user's first start of trail_desk beside a later one, timed from outside as
# the user waits (build/bin/td_screen_timer: from the start until the screen has
# stayed still for 5 s), with today's 100 000-point walk in the PC folder:
#   first  a fresh profile: no settings and no cache folder of the user's
#   later  the same, with the cache folder the first start left
# so that the two differ only by what the program keeps in the user's cache.
#   bench/screen/first_start.sh [build folder] [runs] [earlier build folder]
# (default build, 5 runs). Printed: the medians of the runs (settled, and the
# lines the program wrote to the terminal), and what the cache folder held.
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
mkdir -m 700 "$work/runtime" "$work/ports"
export XDG_RUNTIME_DIR=$work/runtime TRAIL_DESK_PORT_REGISTRY=$work/ports

# A program folder per build: its settings without a tile server (nothing goes
# to the network), its resources and page.
program_folder() {
    mkdir -p "$work/$1"
    cp -r "$2/dist/config" "$work/$1/"
    ln -s "$2/dist/resource" "$work/$1/resource"
    ln -s "$2/dist/js_gps" "$work/$1/js_gps"
    sed -i 's|<tile_url>[^<]*</tile_url>|<tile_url></tile_url>|' "$work/$1/config/app_config.xml"
}
program_folder now "$build"
[ -z "$earlier" ] || program_folder earlier "$earlier"

python3 - "$work/home" "$imei" <<'PY'
import datetime, math, os, sys
home, imei, n = sys.argv[1], sys.argv[2], 100000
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
            'creator="first_start">\n <trk>\n  <trkseg>\n')
    for i in range(n):
        t = (start + datetime.timedelta(seconds=i)).strftime('%Y-%m-%dT%H:%M:%SZ')
        f.write('   <trkpt lat="%.6f" lon="%.6f"><ele>20.0</ele><time>%s</time></trkpt>\n'
                % (35.68 + 3e-6 * i + 0.002 * math.sin(i / 150.0), 139.76 + 3.6e-6 * i, t))
    f.write('  </trkseg>\n </trk>\n</gpx>\n')
PY

record() { sed -n "s/.*\b$3=\([-0-9.]*\).*/\1/p" <<<"$2" >>"$work/figure.$1"; }
# start <figure> <folder> <build>: one start, until the screen is still; its terminal lines.
start() {
    local home=$work/home line
    rm -rf "$home/config"
    : >"$work/log"
    line=$(XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache HOME=$home \
        TD_PROGRAM_DIR=$work/$2 "$timer" --still 5 --log "$work/log" "$3/dist/trail_desk")
    record "$1.settled" "$line" settled
    grep -q 'still=1' <<<"$line" || echo "first_start: $1 did not settle within 30 s" >&2
    grep -c . "$work/log" >>"$work/figure.$1.terminal_lines" || true
}
for run in $(seq "$runs"); do
    echo "first_start: run $run of $runs" >&2
    for name in now earlier; do
        [ "$name" = now ] || [ -n "$earlier" ] || continue
        binary=$build
        [ "$name" = now ] || binary=$earlier
        rm -rf "$work/home/cache"
        start "$name.first" "$name" "$binary"
        { find "$work/home/cache" -type f 2>/dev/null || true; } | sed "s|$work/home/cache/||" >"$work/cache.$name"
        start "$name.later" "$name" "$binary"
    done
done

median() { sort -g "$1" | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
printf '%-36s %10s %16s\n' "median of $runs runs" settled terminal_lines
for name in now earlier; do
    for kind in first later; do
        f=$work/figure.$name.$kind.settled
        [ -f "$f" ] || continue
        printf '%-36s %8.2f s %16s\n' "trail_desk ($name) $kind start" "$(median "$f")" \
            "$(median "$work/figure.$name.$kind.terminal_lines")"
    done
    [ -f "$work/cache.$name" ] || continue
    echo "  the user's cache after a first start ($name): $(tr '\n' ' ' <"$work/cache.$name")"
done
