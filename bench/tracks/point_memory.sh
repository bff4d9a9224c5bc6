#!/usr/bin/env bash
# Memory per point of reading, converting and --stats, by format, for one long walk
# (1 000 000 points, one a second, with altitudes) as our KML, GPX, NMEA and CSV and as
# a standard KML of one LineString of blank-separated tuples; beside GPSBabel on the
# same conversions, in the same run. Peak resident memory (/usr/bin/time -v, or the
# process's own VmHWM for reading) above the same job on a one-point file, divided by
# the points; and the wall-clock time.
#   bench/tracks/point_memory.sh [BUILD_DIR] [EARLIER_BUILD_DIR] [POINTS]
# An earlier build (another worktree's build folder) is measured beside this one; its
# reading column needs its own track_read_memory (bench/tracks).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(cd "${1:-build}" && pwd)
earlier=${2:+$(cd "$2" && pwd)}
points=${3:-1000000}
for t in gpsbabel awk /usr/bin/time; do
    command -v "$t" >/dev/null || { echo "point_memory.sh: $t is missing"; exit 1; }
done
cmake --build "$build" --target track_convert track_read_memory >/dev/null
if [ -n "$earlier" ]; then
    cmake --build "$earlier" --target track_convert >/dev/null
    cmake --build "$earlier" --target track_read_memory >/dev/null 2>&1 || true
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tool=$build/bin/track_convert

# walk N OUT: the walk as our CSV (named as a command log, so that KML is a path).
walk() {
    awk -v n="$1" 'BEGIN {
        printf "Document.name,KTQPositioningTime,coordinates\nwalk,"
        for (i = 0; i < n; i++) printf "%s%d", (i ? "#" : ""), 1306454400 + i
        printf ","
        for (i = 0; i < n; i++)
            printf "%s%.6f;%.6f;%.1f", (i ? "#" : ""), 139.7 + sin(i / 1000) * 0.01, 35.6 + i * 0.00001, 10 + (i % 500) / 10
    }' >"$2"
}
# tuples N OUT: one LineString, "lon,lat,0" tuples separated by blanks, no times.
tuples() {
    awk -v n="$1" 'BEGIN {
        printf "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">"
        printf "<Placemark><LineString><coordinates>"
        for (i = 0; i < n; i++) printf "%.4f,%.4f,0 ", 139.7 + (i % 1000) * 0.0001, 35.6 + int(i / 1000) * 0.0001
        printf "</coordinates></LineString></Placemark></kml>\n"
    }' >"$2"
}
for size in one:1 long:"$points"; do
    name=${size%%:*}
    n=${size#*:}
    mkdir -p "$work/$name"
    walk "$n" "$work/$name/DurIdo_walk.csv"
    for f in kml gpx nmea; do
        "$tool" "$work/$name/DurIdo_walk.csv" "$work/$name/DurIdo_walk.$f"
    done
    tuples "$n" "$work/$name/tuples.kml"
done
printf '%s points; files: %s\n\n' "$points" \
    "$(cd "$work/long" && for f in *; do printf '%s %d MB, ' "$f" $(($(stat -c %s "$f") / 1048576)); done)"

# measure CMD...: "peak_kb seconds" of one run.
measure() {
    /usr/bin/time -v "$@" 2>"$work/time.txt" >"$work/out.txt" || { cat "$work/time.txt" >&2; echo "- -"; return; }
    awk -F': ' '/Maximum resident set size/ { rss = $2 }
                /Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i] }
                END { printf "%d %.2f", rss, s }' "$work/time.txt"
}
# read_peak BUILD FILE KIND: the reader's own peak above its base, and its time.
read_peak() {
    [ -x "$1/bin/track_read_memory" ] || { echo "- -"; return; }
    "$1/bin/track_read_memory" "$2" "$3" | awk '{ printf "%d %.2f", $6 - $4, $10 }'
}
# per_point LONG_KB ONE_KB: bytes a point above the one-point run.
per_point() {
    [ "$1" = - ] && { echo -; return; }
    awk -v a="$1" -v b="$2" -v n="$points" 'BEGIN { printf "%.0f", (a - b) * 1024 / n }'
}
mb() { [ "$1" = - ] && echo - || awk -v k="$1" 'BEGIN { printf "%.0f", k / 1024 }'; }

kind_of() { case $1 in *.kml) echo kml ;; *.gpx) echo gpx ;; *.nmea) echo nmea ;; *.csv) echo csv ;; esac; }
# job BUILD NAME FILE [TO]: one of our jobs on the long file and on its one-point twin.
job() {
    local b=$1 what=$2 file=$3 to=${4:-} long one
    case $what in
    read)
        long=$(read_peak "$b" "$work/long/$file" "$(kind_of "$file")")
        one="0 0"
        ;;
    stats)
        long=$(measure "$b/bin/track_convert" --stats "$work/long/$file")
        one=$(measure "$b/bin/track_convert" --stats "$work/one/$file")
        ;;
    *)
        long=$(measure "$b/bin/track_convert" --from "$(kind_of "$file")" "$work/long/$file" "$work/out.$to")
        one=$(measure "$b/bin/track_convert" --from "$(kind_of "$file")" "$work/one/$file" "$work/out.$to")
        rm -f "$work/out.$to"
        ;;
    esac
    set -- $long
    local peak=$1 secs=$2
    set -- $one
    printf '%6s %6s %6s' "$(per_point "$peak" "$1")" "$(mb "$peak")" "$secs"
}
babel_job() {
    local file=$1 to=$2 from long one
    from=$(kind_of "$file")
    # Our KML repeats each point as a timed placemark for other programs; GPSBabel takes
    # those as waypoints, and its NMEA writer spends minutes on them: it drops them.
    local filter=()
    [ "$file" = DurIdo_walk.kml ] && filter=(-x nuketypes,waypoints)
    long=$(measure gpsbabel -i "$from" -f "$work/long/$file" "${filter[@]}" -o "$to" -F "$work/babel.$to")
    one=$(measure gpsbabel -i "$from" -f "$work/one/$file" "${filter[@]}" -o "$to" -F "$work/babel.$to")
    rm -f "$work/babel.$to"
    set -- $long
    local peak=$1 secs=$2
    set -- $one
    printf '%6s %6s %6s' "$(per_point "$peak" "$1")" "$(mb "$peak")" "$secs"
}

printf '%-22s | %-20s | %-20s | %-20s\n' "" "this build" "earlier build" "gpsbabel"
printf '%-22s | %6s %6s %6s | %6s %6s %6s | %6s %6s %6s\n' job B/pt MB s B/pt MB s B/pt MB s
for file in DurIdo_walk.kml tuples.kml DurIdo_walk.gpx DurIdo_walk.nmea DurIdo_walk.csv; do
    for what in read stats kml gpx nmea csv; do
        label="$file ${what/#/}"
        [ "$what" = read ] || [ "$what" = stats ] || label="$file -> $what"
        [ "$what" = stats ] && label="$file --stats"
        line=$(printf '%-22s | %s |' "${label#DurIdo_}" "$(job "$build" "$what" "$file" "$what")")
        if [ -n "$earlier" ]; then
            line+=$(printf ' %s |' "$(job "$earlier" "$what" "$file" "$what")")
        else
            line+=$(printf ' %20s |' "")
        fi
        case $what:$file in
        kml:*.csv | gpx:*.csv | nmea:*.csv | read:* | stats:* | csv:*) ;;
        *) line+=$(printf ' %s' "$(babel_job "$file" "$what")") ;;
        esac
        echo "$line"
    done
done
