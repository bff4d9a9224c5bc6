#!/usr/bin/env bash
# trail_desk's memory over unplug and replug cycles of the simulated device: the
# program finds the device, connects, loses it and finds it again, CYCLES times.
#   bench/link/plug_cycles.sh [BUILD_DIR] [CYCLES]
# TD_PLUG_LOGGED_IN=1: the device's password is saved and not asked for, so that
# trail_desk logs in at every connection (and lists the device's logs); a cycle
# waits for the login as well. TD_PLUG_SAMPLE=N: a sample every N cycles (10).
# TD_PLUG_REST=S: a sampled cycle rests S seconds after its login before its sample,
# as the first sample does (5 s): the program at rest, in the same state each time,
# and what it does a few seconds after a logout done (0: at once, the default).
# TD_PLUG_PAGES=1 (with TD_PLUG_LOGGED_IN): on a virtual X display, after each login
# the next page of the title bar and the next tab of the device's settings or the
# positioning are clicked, in turn.
# TD_PLUG_WRAP: a command that runs the program (heaptrack, valgrind --tool=massif);
# the program's own process is sampled, and ended first.
# Prints the resident memory (VmRSS, kB; of it anonymous and file pages) after every
# N-th cycle, its open files and threads, at the end the same 5 s later and after
# malloc_trim, and the mean rise per cycle in each quarter of the run. A cycle that
# does not reconnect within 20 s, or a program that ends, ends the run (exit 1); with
# TD_PLUG_PAGES the screen is then taken to TD_PLUG_SHOT (/tmp/plug_cycles_stop.png)
# and its visible windows named.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
cycles=${2:-1000}
pages=${TD_PLUG_PAGES:-}
if [ -n "$pages" ] && [ -z "${TD_INSIDE_XVFB:-}" ]; then
    exec tests/shell/run_under_xvfb.sh "$build/tests/td_fake_tray" "$PWD/bench/link/plug_cycles.sh" "$@"
fi
work=$(mktemp -d)
device=
program=
pid=
cleanup() {
    set +e
    # The program itself, then what runs it (a wrapper writes its results as it ends).
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$program" ] && wait "$program" 2>/dev/null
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
logged_in=${TD_PLUG_LOGGED_IN:-}
every=${TD_PLUG_SAMPLE:-10}
rest=${TD_PLUG_REST:-0}
if [ -n "$logged_in" ]; then
    # Logged in without a question at every connection: no copy-or-move question,
    # the password entry skipped for the used state's device.
    sed -i -e 's|<skip_check_popup>[^<]*</skip_check_popup>|<skip_check_popup>1</skip_check_popup>|' \
        -e 's|</config>|    <skip_password_entry:356938035643809>1</skip_password_entry:356938035643809>\n</config>|' \
        "$work/dist/config/app_config.xml"
fi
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
# The device counts the logins: each cycle waits for one more.
logins=0
login_count() { send session | sed -n 's/^logins=\([0-9]*\).*/\1/p'; }
ready() { connected && { [ -z "$logged_in" ] || (($(login_count) > logins)); }; }
wait_for() { # seconds, condition...
    local until=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < until)) || return 1
        sleep 0.05
    done
}
platform=offscreen
[ -z "$pages" ] || platform=xcb
# shellcheck disable=SC2086
QT_QPA_PLATFORM=$platform ${TD_PLUG_WRAP:-} "$work/dist/trail_desk" >"$work/program.log" 2>&1 &
program=$!
pid=$program
if [ -n "${TD_PLUG_WRAP:-}" ]; then
    # The wrapper's child that runs the program folder's trail_desk.
    own_process() {
        local p
        for p in /proc/[0-9]*; do
            [ "$(readlink "$p/exe" 2>/dev/null)" = "$work/dist/trail_desk" ] && pid=${p#/proc/} && return 0
        done
        return 1
    }
    wait_for 60 own_process || { echo "plug_cycles: no trail_desk under $TD_PLUG_WRAP" >&2; exit 1; }
fi
wait_for 60 ready || { echo "plug_cycles: trail_desk never connected${logged_in:+ and logged in}" >&2; exit 1; }
[ -z "$logged_in" ] || logins=$(login_count)
# Settled: the program's first load and page are done before the first sample.
sleep 5
sample() {
    local rss anon file fds threads
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    # The resident pages of the heap and the stacks, and of files (code, fonts) mapped.
    anon=$(awk '/^RssAnon/ {print $2}' "/proc/$pid/status")
    file=$(awk '/^RssFile/ {print $2}' "/proc/$pid/status")
    threads=$(awk '/^Threads/ {print $2}' "/proc/$pid/status")
    fds=$(ls "/proc/$pid/fd" | wc -l)
    echo "cycle $1 rss_kB $rss anon_kB $anon file_kB $file fds $fds threads $threads"
    echo "$1 $rss" >>"$work/rss"
}
# The title bar's pages and the hubs' tabs, as offsets from the window's corner: a
# page, then one of its tabs (none for the viewer).
clicks=("413 116 73 176" "413 116 193 176" "413 116 313 176" "413 116 433 176" "413 116 553 176"
    "413 116 673 176" "251 116 135 177" "251 116 379 177" "251 116 623 177" "89 116")
visit() { # visit <cycle>: the cycle's page and tab
    local info wx wy
    # The login's notice fades out first; it would take the clicks.
    sleep 1.5
    info=$(xwininfo -name Roamlet 2>/dev/null) || return 0
    wx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    wy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    set -- ${clicks[$(($1 % ${#clicks[@]}))]}
    while (($# >= 2)); do
        xdotool mousemove $((wx + $1)) $((wy + $2)) click 1
        sleep 0.3
        shift 2
    done
}
sample 0
for ((i = 1; i <= cycles; i++)); do
    send unplug >/dev/null
    # The program sees the removal on its plug monitor's next poll.
    sleep 0.3
    send replug >/dev/null
    if ! wait_for 20 ready; then
        echo "plug_cycles: cycle $i did not reconnect${logged_in:+ and log in}; the device says:" >&2
        send status >&2 || true
        [ -z "$logged_in" ] || send session >&2 || true
        if [ -n "$pages" ]; then
            # What the screen shows: a window left open over the program, or none.
            shot=${TD_PLUG_SHOT:-/tmp/plug_cycles_stop.png}
            import -window root "$shot" 2>/dev/null && echo "plug_cycles: the screen: $shot" >&2
            xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | sed 's/^/plug_cycles: window: /' >&2
        fi
        last_lines
        exit 1
    fi
    [ -z "$logged_in" ] || logins=$(login_count)
    [ -z "$pages" ] || visit "$i"
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "plug_cycles: trail_desk ended in cycle $i" >&2
        last_lines
        exit 1
    fi
    if ((i % every == 0)); then
        ((rest == 0)) || sleep "$rest"
        sample "$i"
    fi
done
# What the allocator keeps but no longer uses is given back by malloc_trim: a rise
# that goes with it was free memory, one that stays is held.
sleep 5
sample settled
if command -v gdb >/dev/null; then
    gdb -batch -p "$pid" -ex 'call (int) malloc_trim(0)' >/dev/null 2>&1 || true
    sleep 1
    sample trimmed
fi
awk -v n="$cycles" -v e="$every" '
    { rss[$1] = $2 }
    END {
        q = n / 4
        for (k = 0; k < 4; ++k) {
            a = int(k * q / e) * e; b = int((k + 1) * q / e) * e
            printf "quarter %d cycles %d-%d rss_kB %d -> %d rise_per_cycle_kB %.1f\n", k + 1, a, b, rss[a], rss[b], (rss[b] - rss[a]) / (b - a)
        }
    }' "$work/rss"
