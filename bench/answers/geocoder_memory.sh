#!/usr/bin/env bash
# The geocoding service's memory after a refused answer, measured from outside
# its process (build/bin/bench_geocoder_memory says its VmRSS): at rest after a
# few answers of a normal service, right after a hostile service's 50 MB answer
# was refused, and 3 s later; the hostile answer said by its Content-Length
# (huge) and without one (huge_unsaid). Both services speak HTTPS with a CA
# made here.
#   bench/answers/geocoder_memory.sh [build folder] [runs] [earlier bench_geocoder_memory]
# (default build, 5 runs). Printed: the medians of the runs, in MB.
set -euo pipefail
cd "$(dirname "$0")/../.."
src=$PWD
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
earlier=${3:-}
cmake --build "$build" --target bench_geocoder_memory >/dev/null
work=$(mktemp -d)
server=
good=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    [ -n "$good" ] && kill "$good" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=test_ca.sh
. "$src/bench/answers/test_ca.sh"
make_test_ca "$work/pki"
start_server geocode
good=$server good_port=$port
for run in $(seq "$runs"); do
    for kind in huge huge_unsaid; do
        start_server "$kind" $((50 * 1024 * 1024))
        for name in bench_geocoder_memory bench_geocoder_memory_earlier; do
            program=$build/bin/bench_geocoder_memory
            [ "$name" = bench_geocoder_memory ] || program=$earlier
            [ -n "$program" ] || continue
            line=$("$program" "127.0.0.1:$good_port" "127.0.0.1:$port" "$work/pki/ca.crt" 2>>"$work/program.log")
            for key in rest_kb refused_kb later_kb; do
                sed -n "s/.*\b$key=\([0-9]*\).*/\1/p" <<<"$line" >>"$work/figure.$name.$kind.$key"
            done
            sed -n 's/.*too_large=\([01]\).*/\1/p' <<<"$line" >"$work/said.$name.$kind"
        done
        stop_server
    done
done
printf '%-42s %8s %8s %8s %6s\n' "median of $runs runs (MB)" rest refused later said
for name in bench_geocoder_memory bench_geocoder_memory_earlier; do
    for kind in huge huge_unsaid; do
        [ -f "$work/figure.$name.$kind.rest_kb" ] || continue
        printf '%-42s' "$name $kind"
        for key in rest_kb refused_kb later_kb; do
            printf ' %8.1f' "$(awk -v kb="$(median "$work/figure.$name.$kind.$key")" 'BEGIN {print kb / 1024}')"
        done
        printf ' %6s\n' "$(cat "$work/said.$name.$kind")"
    done
done
