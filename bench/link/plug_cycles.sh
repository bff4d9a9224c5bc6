#!/usr/bin/env bash
# trail_desk's memory over unplug and replug cycles of the simulated device: the
# program finds the device, connects, loses it and finds it again, CYCLES times.
#   bench/link/plug_cycles.sh [BUILD_DIR] [CYCLES]
# Prints the resident memory (VmRSS, kB) after each tenth cycle, its open files and
# threads, at the end the same 5 s later and after malloc_trim, and the mean rise
# per cycle in each quarter of the run. A cycle that does not reconnect within 20 s,
# or a program that ends, ends the run (exit 1).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
cycles=${2:-1000}
work=$(mktemp -d)
device=
program=
cleanup() {
    set +e
    [ -n "$program" ] && kill "$program" 2>/dev/null && wait "$program" 2>/dev/null
    [ -n "$device" ] && kill "$device" 2>/dev/null && wait "$device" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "plug_cycles: stopped at line $LINENO: $BASH_COMMAND" >&2' ERR
# The program's own last lines, without the sound library's complaints.
last_lines() { grep -v -e '^ALSA lib' -e '^AL lib' "$work/program.log" | tail -n 20 >&2; }
export TRAIL_DESK_PORT_REGISTRY="$work/ports"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Copies of the emulator, its fixtures and the program folder: a rebuild during a
# long run must not take them away.
cp "$build/bin/device_emulator" "$work/device_emulator"
cp -a "$build/fixtures" "$work/fixtures"
cp -a "$build/dist" "$work/dist"
"$work/device_emulator" --fixture "$work/fixtures" --state used --no-pace >"$work/device.log" 2>&1 &
device=$!
for _ in $(seq 100); do
    grep -q '^pacing=' "$work/device.log" && break
    sleep 0.1
done
control=$(sed -n 's/^control=//p' "$work/device.log")
[ -n "$control" ] || { echo "plug_cycles: the simulated device did not start:" >&2; cat "$work/device.log" >&2; exit 1; }
send() { "$work/device_emulator" --send "$control" "$@"; }
connected() { send status | grep -q '^connected=1'; }
wait_for() { # seconds, condition...
    local until=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < until)) || return 1
        sleep 0.05
    done
}
QT_QPA_PLATFORM=offscreen "$work/dist/trail_desk" >"$work/program.log" 2>&1 &
program=$!
wait_for 60 connected || { echo "plug_cycles: trail_desk never connected" >&2; exit 1; }
# Settled: the program's first load and page are done before the first sample.
sleep 5
sample() {
    local rss fds threads
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$program/status")
    threads=$(awk '/^Threads/ {print $2}' "/proc/$program/status")
    fds=$(ls "/proc/$program/fd" | wc -l)
    echo "cycle $1 rss_kB $rss fds $fds threads $threads"
    echo "$1 $rss" >>"$work/rss"
}
sample 0
for ((i = 1; i <= cycles; i++)); do
    send unplug >/dev/null
    # The program sees the removal on its plug monitor's next poll.
    sleep 0.3
    send replug >/dev/null
    if ! wait_for 20 connected; then
        echo "plug_cycles: cycle $i did not reconnect; the device says:" >&2
        send status >&2 || true
        last_lines
        exit 1
    fi
    if ! kill -0 "$program" 2>/dev/null; then
        echo "plug_cycles: trail_desk ended in cycle $i" >&2
        last_lines
        exit 1
    fi
    if ((i % 10 == 0)); then sample "$i"; fi
done
# What the allocator keeps but no longer uses is given back by malloc_trim: a rise
# that goes with it was free memory, one that stays is held.
sleep 5
sample settled
if command -v gdb >/dev/null; then
    gdb -batch -p "$program" -ex 'call (int) malloc_trim(0)' >/dev/null 2>&1 || true
    sleep 1
    sample trimmed
fi
awk -v n="$cycles" '
    { rss[$1] = $2 }
    END {
        q = n / 4
        for (k = 0; k < 4; ++k) {
            a = int(k * q / 10) * 10; b = int((k + 1) * q / 10) * 10
            printf "quarter %d cycles %d-%d rss_kB %d -> %d rise_per_cycle_kB %.1f\n", k + 1, a, b, rss[a], rss[b], (rss[b] - rss[a]) / (b - a)
        }
    }' "$work/rss"
