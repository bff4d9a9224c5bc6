#!/usr/bin/env bash
# trail_desk's resident memory against tile servers of the benchmark's own,
# measured from outside (VmRSS every half second for 40 s from the start), the
# server named by tile_url in the user's app_config.xml:
#   tile         a normal server: small PNG tiles
#   huge         a hostile one: 200 with 100 MB bodies said by their Content-Length
#   huge_unsaid  the same bodies without a length, ended by closing
# The servers speak HTTPS with a CA made here, which trail_desk trusts through a
# private mount of /etc/ssl/certs (a mount namespace of the benchmark's own).
#   bench/answers/tile_memory.sh [build folder] [runs] [earlier build folder]
# (default build, 3 runs). Printed per build and server: the medians of the
# runs of the highest and of the last sample (MB), and the tiles the servers
# were asked for and the refusals trail_desk's log said in the last run.
set -euo pipefail
cd "$(dirname "$0")/../.."
src=$PWD
build=$(cd "${1:-build}" && pwd)
runs=${2:-3}
earlier=${3:+$(cd "$3" && pwd)}
# shellcheck source=test_ca.sh
. "$src/bench/answers/test_ca.sh"
run_in_own_mounts "$0" "$build" "$runs" $earlier
if [ -z "${TD_INSIDE_XVFB:-}" ]; then
    TD_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$0" "$build" "$runs" $earlier
fi
work=$(mktemp -d)
program=
server=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    umount /etc/ssl/certs 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
make_test_ca "$work/pki"
trust_test_ca "$work/pki" "$work/certs"
mkdir -m 700 "$work/runtime" "$work/ports"
export XDG_RUNTIME_DIR=$work/runtime TRAIL_DESK_PORT_REGISTRY=$work/ports

rss_of() { awk '/^VmRSS/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }
# one <name> <build> <kind>: one start of trail_desk against one server.
one() {
    local name=$1 binary=$2 kind=$3 home=$work/home peak=0 last=0 rss
    start_server "$kind"
    rm -rf "$home"
    mkdir -p "$home/config/trail_desk"
    sed "s|<tile_url>[^<]*</tile_url>|<tile_url>https://127.0.0.1:$port/{z}/{x}/{y}.png</tile_url>|" \
        "$binary/dist/config/app_config.xml" >"$home/config/trail_desk/app_config.xml"
    : >"$work/server.log"
    XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache HOME=$home \
        "$binary/dist/trail_desk" >"$work/program.log" 2>&1 &
    program=$!
    for _ in $(seq 80); do
        sleep 0.5
        rss=$(rss_of "$program")
        [ "$rss" -gt "$peak" ] && peak=$rss
        last=$rss
    done
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    program=
    stop_server
    echo "$peak" >>"$work/figure.$name.$kind.peak"
    echo "$last" >>"$work/figure.$name.$kind.at_40s"
    echo "$(grep -c '^answer:' "$work/server.log" || true)" >"$work/asked.$name.$kind"
    echo "$(grep -c 'was refused' "$work/program.log" || true)" >"$work/said.$name.$kind"
}
for run in $(seq "$runs"); do
    echo "tile_memory: run $run of $runs" >&2
    for kind in tile huge huge_unsaid; do
        one trail_desk "$build" "$kind"
        [ -z "$earlier" ] || one trail_desk_earlier "$earlier" "$kind"
    done
done
printf '%-44s %8s %8s %7s %7s\n' "median of $runs runs (MB)" peak at_40s asked said
for name in trail_desk trail_desk_earlier; do
    for kind in tile huge huge_unsaid; do
        [ -f "$work/figure.$name.$kind.peak" ] || continue
        printf '%-44s %8.0f %8.0f %7s %7s\n' "$name $kind" \
            "$(awk -v kb="$(median "$work/figure.$name.$kind.peak")" 'BEGIN {print kb / 1024}')" \
            "$(awk -v kb="$(median "$work/figure.$name.$kind.at_40s")" 'BEGIN {print kb / 1024}')" \
            "$(cat "$work/asked.$name.$kind")" "$(cat "$work/said.$name.$kind")"
    done
done
