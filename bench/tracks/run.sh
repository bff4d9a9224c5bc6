#!/usr/bin/env bash
# Our track reader and writer (build/bin/track_convert) side by side with GPSBabel on
# the same 100 000-point files, for every pair of input and output format, in one run.
# Prints the mean times and how many times faster ours is; then the in-process
# timings of bench_tracks.
#   bench/tracks/run.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
runs=${2:-5}
tool=$build/bin/track_convert
for t in gpsbabel hyperfine awk; do
    command -v "$t" >/dev/null || { echo "run.sh: $t is missing (scripts/setup.sh installs it)"; exit 1; }
done
cmake --build "$build" --target track_convert bench_tracks >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A 100 000-point walk, one point a second, as our CSV; then our writer makes the
# KML, GPX and NMEA files that both programs read.
awk 'BEGIN {
    n = 100000
    printf "Document.name,KTQPositioningTime,coordinates\nbench,"
    for (i = 0; i < n; i++) printf "%s%d", (i ? "#" : ""), 1306454400 + i
    printf ","
    for (i = 0; i < n; i++) printf "%s%.6f;%.6f;%d", (i ? "#" : ""), 139.7 + sin(i / 1000) * 0.01, 35.6 + i * 0.00001, 10 + i % 50
}' >"$work/DurIdo_track.csv"
for f in kml gpx nmea; do
    "$tool" "$work/DurIdo_track.csv" "$work/track.$f"
done

babel_out() { [ "$1" = kml ] && echo "kml,points=0" || echo "$1"; }
# Our KML repeats each point as a timed placemark for other programs; GPSBabel reads those
# as waypoints, and its NMEA writer takes minutes over 100 000 of them: it drops them.
babel_filter() { [ "$1" = kml ] && echo "-x nuketypes,waypoints" || true; }
points() { "$tool" --stats "$1" | awk '{ print $2 }'; }

printf '\n%-12s %10s %10s %8s %12s\n' "pair" "ours ms" "gpsbabel" "ratio" "points o/g"
for from in kml gpx nmea; do
    for to in kml gpx nmea; do
        hyperfine -N --warmup 1 --runs "$runs" --export-csv "$work/r.csv" \
            -n ours "$tool $work/track.$from $work/ours.$to" \
            -n gpsbabel "gpsbabel -i $from -f $work/track.$from $(babel_filter "$from") -o $(babel_out "$to") -F $work/babel.$to" \
            >/dev/null 2>&1
        ours=$(awk -F, '$1 == "ours" { print $2 * 1000 }' "$work/r.csv")
        babel=$(awk -F, '$1 == "gpsbabel" { print $2 * 1000 }' "$work/r.csv")
        printf '%-12s %10.1f %10.1f %7.1fx %12s\n' "$from->$to" "$ours" "$babel" \
            "$(awk -v a="$babel" -v b="$ours" 'BEGIN { print a / b }')" \
            "$(points "$work/ours.$to")/$(points "$work/babel.$to")"
    done
done
# The system's own CSV has no GPSBabel counterpart.
for to in csv kml; do
    hyperfine -N --warmup 1 --runs "$runs" --export-csv "$work/r.csv" -n ours \
        "$tool $work/DurIdo_track.csv $work/ours.$to" >/dev/null 2>&1
    printf '%-12s %10.1f %10s %8s %12s\n' "csv->$to" "$(awk -F, '$1 == "ours" { print $2 * 1000 }' "$work/r.csv")" "-" "-" \
        "$(points "$work/ours.$to")/-"
done

echo
"$build/bin/bench_tracks" --benchmark_min_time=0.5
