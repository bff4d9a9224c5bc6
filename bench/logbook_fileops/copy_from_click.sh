#!/usr/bin/env bash
# The copy of the simulated device's 32 logs (state used, 105 454 bytes) as the user
# sees it, measured from outside on a virtual X display: scripts/run.sh starts the
# device, paced at 115200 baud, and trail_desk; the login from the title bar; Copy
# on the copy-or-move question; then the time from the click to the last byte of the
# last log on the PC (its whole file under its own name), as a fraction of the line's
# 11 520 bytes/s. Also printed: the time from the click to the first log's read (its
# temporary file) and to the PC copy of the device's control file.
#   bench/logbook_fileops/copy_from_click.sh [build folder] [runs] [earlier build folder]
# (default build, 5 runs; with an earlier build, the runs alternate between the two).
# TD_CLICK_DELAY: seconds between the question's showing and the click (default 1).
set -euo pipefail
cd "$(dirname "$0")/../.."
src=$PWD
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
earlier=${3:+$(cd "$3" && pwd)}
if [ -z "${TD_INSIDE_XVFB:-}" ]; then
    exec "$src/tests/shell/run_under_xvfb.sh" "$build/tests/td_fake_tray" "$0" "$build" "$runs" $earlier
fi
delay=${TD_CLICK_DELAY:-1}
imei=356938035643809
results=$(mktemp)
trap 'rm -f "$results"' EXIT

# watch <device logs> <PC folder>: when each log is whole on the PC, the first
# temporary file and the control file's copy, as seconds since the epoch.
watch_pc() {
    python3 - "$@" <<'PY'
import os, sys, time
device, pc = sys.argv[1], sys.argv[2]
sizes = {n: os.path.getsize(os.path.join(device, n)) for n in os.listdir(device)}
done, first_part, ctrl = {}, None, None
end = time.time() + 300
while len(done) < len(sizes) and time.time() < end:
    try:
        names = os.listdir(pc)
    except FileNotFoundError:
        names = []
    now = time.time()
    for n in names:
        if n.endswith('.part') and first_part is None:
            first_part = now
        elif n == '__position_log_ctrl.ctrl' and ctrl is None:
            ctrl = now
        elif n in sizes and n not in done:
            try:
                if os.path.getsize(os.path.join(pc, n)) == sizes[n]:
                    done[n] = now
            except FileNotFoundError:
                pass
    time.sleep(0.002)
print('logs=%d bytes=%d first_part=%s ctrl=%s last=%s' % (
    len(done), sum(sizes.values()), first_part or 0, ctrl or 0, max(done.values()) if done else 0))
PY
}

# one_run <build>: one copy, as "first= ctrl= last= fraction=" (seconds from the click).
one_run() (
    build=$1
    art=$(mktemp -d)
    failure_shot=
    # shellcheck source=../../tests/panels/logbook/main/viewer_run_steps.sh
    . "$src/tests/panels/logbook/main/viewer_run_steps.sh"
    trap 'screen_end; rm -rf "$art"' EXIT
    dialog() { # dialog <width>: dx dy of trail_desk's shown dialog of that width
        local id info
        for id in $(xdotool search --onlyvisible --classname trail_desk 2>/dev/null); do
            info=$(xwininfo -id "$id" 2>/dev/null) || continue
            [ "$(awk '/Width:/ {print $2}' <<<"$info")" = "$1" ] || continue
            dx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
            dy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
            return 0
        done
        return 1
    }
    pc_logs=$XDG_DATA_HOME/trail_desk/position_logs/$imei
    start_run
    log_in
    wait_for 300 dialog 484 || fail "no copy-or-move question after the login"
    sleep "$delay"
    watch_pc "$build/fixtures/used/files/fm/$imei" "$pc_logs" >"$work/watch" &
    local watcher=$!
    sleep 0.2
    local click
    click=$(date +%s.%N)
    xdotool mousemove $((dx + 71)) $((dy + 155)) click 1
    wait "$watcher"
    local line logs bytes first_part ctrl last
    read -r line <"$work/watch"
    eval "$line"
    [ "$logs" -eq 32 ] || fail "$logs of the 32 logs reached the PC"
    awk -v c="$click" -v f="$first_part" -v k="$ctrl" -v l="$last" -v b="$bytes" 'BEGIN {
        printf "first=%.3f ctrl=%.3f last=%.3f fraction=%.4f\n", (f ? f - c : -1), (k ? k - c : -1), l - c, b / (l - c) / 11520 }'
)

for i in $(seq "$runs"); do
    for which in now ${earlier:+earlier}; do
        b=$build
        [ "$which" = earlier ] && b=$earlier
        line=$(one_run "$b")
        echo "run $i $which: $line (s from the click)"
        echo "$which $line" >>"$results"
    done
done
median() { # median <build> <key>
    sed -n "s/^$1 .*\b$2=\([-0-9.]*\).*/\1/p" "$results" | sort -g |
        awk '{v[NR] = $1} END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.3f", m}'
}
for which in now ${earlier:+earlier}; do
    echo "median of $runs ($which): click to first read $(median "$which" first) s, to the control file's copy" \
        "$(median "$which" ctrl) s, to the last byte $(median "$which" last) s:" \
        "$(median "$which" fraction) of 11520 B/s"
done
