#!/usr/bin/env bash
# How long trail_desk takes to reconnect to the simulated device after replugs,
# measured from outside as a user sees it: ROUNDS times for each form and spacing,
# the device is replugged TIMES times SPACING seconds apart, and the time from the
# last replug until the device says the PC is connected again is taken.
#   bench/link/replug_latency.sh [BUILD_DIR] [ROUNDS] [TIMES]
# Forms: "in-place" (replug: the registry entries are rewritten at once with the
# new ports) and "removed" (replug gap=300: the entries go and come back 300 ms
# later). SPACINGS and FORMS choose other lists. Prints one line per round and per form and spacing the median and the
# worst. A round that does not reconnect within 40 s counts as 40 s and is named.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
rounds=${2:-3}
times=${3:-2}
spacings=(${SPACINGS:-0.5 1 2 3 4 5})
forms=(${FORMS:-in-place removed})
deadline=40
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
# The registry lies on the same file system as /tmp, as the tests' does.
export TRAIL_DESK_PORT_REGISTRY="$work/ports"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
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
[ -n "$control" ] || { echo "replug_latency: the simulated device did not start" >&2; exit 1; }
send() { "$work/device_emulator" --send "$control" "$@"; }
connected() { send status | grep -q '^connected=1'; }
now() { date +%s.%N; }
QT_QPA_PLATFORM=offscreen "$work/dist/trail_desk" >"$work/program.log" 2>&1 &
program=$!
start=$(now)
until connected; do
    if awk -v s="$start" -v n="$(now)" 'BEGIN { exit !(n - s > 60) }'; then
        echo "replug_latency: trail_desk never connected" >&2
        exit 1
    fi
    sleep 0.05
done
sleep 3

# Seconds from now until connected, at most the deadline.
time_to_connect() {
    local from=$1 t
    while :; do
        t=$(awk -v s="$from" -v n="$(now)" 'BEGIN { printf "%.2f", n - s }')
        connected && { echo "$t"; return; }
        awk -v t="$t" -v d="$deadline" 'BEGIN { exit !(t >= d) }' && { echo "$deadline"; return; }
        sleep 0.05
    done
}

for form in "${forms[@]}"; do
    command=replug
    [ "$form" = removed ] && command="replug gap=300"
    for spacing in "${spacings[@]}"; do
        results=()
        for ((r = 1; r <= rounds; r++)); do
            for ((i = 1; i <= times; i++)); do
                ((i > 1)) && sleep "$spacing"
                send $command >/dev/null
                last=$(now)
            done
            t=$(time_to_connect "$last")
            results+=("$t")
            echo "form $form spacing ${spacing}s replugs $times round $r reconnect_s $t"
            if [ "$t" = "$deadline" ]; then
                echo "  stuck: the device says $(send status | tr '\n' ' ')"
                # Let the next round start connected.
                send replug gap=300 >/dev/null
                time_to_connect "$(now)" >/dev/null
            fi
            sleep 2
        done
        printf '%s\n' "${results[@]}" | sort -n | awk -v f="$form" -v s="$spacing" '
            { v[NR] = $1 } END { printf "SUMMARY form %s spacing %ss median_s %.2f worst_s %.2f\n", f, s, v[int((NR + 1) / 2)], v[NR] }'
    done
done
