#!/usr/bin/env bash
# trail_desk's resident memory at rest, measured from outside (VmRSS) on a virtual X
# display, as the at-rest test runs the program: with no device; started by
# scripts/run.sh with the simulated device, connected; and logged in from the title
# bar. Each figure is taken once the program has settled (8 s after the window, the
# connection or the login).
#   bench/screen/rest_memory.sh [build folder] [runs]
# (default build, 5 runs). Printed: each run's figures, then the median of the runs
# of each, in MB (1024 kB).
set -euo pipefail
cd "$(dirname "$0")/../.."
src=$PWD
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
# On a display of its own with the tests' stand-in notification area, as the at-rest test.
if [ -z "${TD_INSIDE_XVFB:-}" ]; then
    exec "$src/tests/shell/run_under_xvfb.sh" "$build/tests/td_fake_tray" "$0" "$build" "$runs"
fi
art=$(mktemp -d)
results=$(mktemp)
trap 'rm -rf "$art" "$results"' EXIT
rss_of() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }

# one_run: the three figures of one run, as "none= connected= logged_in=" (kB), in a
# subshell of its own: the test steps' exit trap ends what it started.
one_run() (
    failure_shot=
    # shellcheck source=../../tests/panels/logbook/main/viewer_run_steps.sh
    . "$src/tests/panels/logbook/main/viewer_run_steps.sh"
    # No copy-or-move question after the login: the rest after it is measured.
    sed -i 's|<skip_check_popup>[^<]*</skip_check_popup>|<skip_check_popup>1</skip_check_popup>|' \
        "$work/config/app_config.xml"
    "$build/dist/trail_desk" >"$work/alone.log" 2>&1 &
    local alone=$!
    wait_for 150 window_geometry || fail "no window titled Roamlet appeared"
    sleep 8
    local none
    none=$(rss_of "$alone")
    kill "$alone"
    wait "$alone" 2>/dev/null || true
    wait_for 50 bash -c '! xwininfo -name Roamlet >/dev/null 2>&1' || true
    start_run
    program=$(pgrep -P "$run" -x trail_desk) || fail "no trail_desk under run.sh"
    sleep 8
    local connected
    connected=$(rss_of "$program")
    log_in
    sleep 8
    echo "none=$none connected=$connected logged_in=$(rss_of "$program")"
)

for i in $(seq "$runs"); do
    line=$(one_run)
    echo "run $i: $line (kB)"
    echo "$line" >>"$results"
done
median() { # median <key>: of the runs, in MB
    sed -n "s/.*\b$1=\([0-9]*\).*/\1/p" "$results" | sort -n |
        awk '{v[NR] = $1} END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / 1024}'
}
echo "median of $runs: no device $(median none) MB, connected $(median connected) MB, logged in $(median logged_in) MB"
