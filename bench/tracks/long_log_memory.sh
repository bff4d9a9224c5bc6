#!/usr/bin/env bash
# The peak resident memory and time of converting one long NMEA log (3.3 million
# points, some 200 MB, from make_long_nmea) to KML, GPX, NMEA and CSV with
# build/bin/track_convert, as /usr/bin/time -v reports them; and of its --stats.
#   bench/tracks/long_log_memory.sh [BUILD_DIR] [POINTS]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
points=${2:-3300000}
[ -x /usr/bin/time ] || { echo "long_log_memory.sh: /usr/bin/time is missing (Debian package time)"; exit 1; }
cmake --build "$build" --target track_convert make_long_nmea >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/make_long_nmea" "$points" "$work/long.nmea"
printf '%s points, %s MB of NMEA\n\n' "$points" "$(($(stat -c %s "$work/long.nmea") / 1048576))"

measure() {
    /usr/bin/time -v "$@" 2>"$work/time.txt" >/dev/null || { cat "$work/time.txt"; exit 1; }
    awk -F': ' '/Maximum resident set size/ { rss = $2 }
                /Elapsed \(wall clock\)/ { wall = $2 }
                END { printf "%8.0f MB  %s", rss / 1024, wall }' "$work/time.txt"
}
printf '%-12s %11s  %s\n' "to" "peak RSS" "wall clock"
for to in kml gpx nmea csv; do
    printf '%-12s %s  %s MB out\n' "$to" "$(measure "$build/bin/track_convert" "$work/long.nmea" "$work/out.$to")" \
        "$(($(stat -c %s "$work/out.$to") / 1048576))"
    rm -f "$work/out.$to"
done
printf '%-12s %s\n' "--stats" "$(measure "$build/bin/track_convert" --stats "$work/long.nmea")"
