#!/usr/bin/env bash
# Runs the whole test suite of a build while as many busy processes as the
# machine has cores compete with it at normal priority, so that a test that
# holds only on a quiet machine (a fixed sleep, a deadline too tight, a lock
# held too long) fails here instead of once in a while on CI.
#   scripts/test_under_load.sh [ctest arguments]
# TD_BUILD_DIR   the build folder (default build; built already)
# TD_LOAD        what the busy processes do (default cpu):
#                  cpu     spin on the processor
#                  memory  also fill large buffers again and again (a quarter
#                          of them), so that the tests meet a busy memory bus
#                  disk    also write and flush a file over and over (one of
#                          them), so that a test's fsync and file writes wait
#                  all     memory and disk together
# TD_LOAD_PROCS  how many busy processes (default: nproc)
# TD_TEST_JOBS   ctest's -j (default 6)
# TD_RUNS        how many whole runs one after another (default 1); it stops
#                at the first run with a failure
# Each run's wall time and failed tests are printed at the end, its whole output
# is kept in <build>/Testing/under_load/run_<n>.log; the exit status is ctest's
# (0: every run passed).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TD_BUILD_DIR:-build}
kind=${TD_LOAD:-cpu}
procs=${TD_LOAD_PROCS:-$(nproc)}
jobs=${TD_TEST_JOBS:-6}
runs=${TD_RUNS:-1}
[ -f "$build/CTestTestfile.cmake" ] || {
    echo "test_under_load: no tests in $build (build it first)" >&2
    exit 2
}
case "$kind" in
cpu | memory | disk | all) ;;
*)
    echo "test_under_load: TD_LOAD is cpu, memory, disk or all, not $kind" >&2
    exit 2
    ;;
esac

scratch=$(mktemp -d -t td_load.XXXXXX)
busy=()
stop_load() {
    local pid
    for pid in "${busy[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${busy[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    busy=()
    rm -rf "$scratch"
}
trap stop_load EXIT
trap 'exit 130' INT TERM

# A loop of one program run again and again; on TERM it ends the run under way
# too, so that nothing is left behind.
repeat() {
    (
        child=
        trap '[ -n "$child" ] && kill "$child" 2>/dev/null; exit 0' TERM
        while :; do
            "$@" &
            child=$!
            wait "$child" || true
        done
    ) &
    busy+=($!)
}
spin() {
    (while :; do :; done) &
    busy+=($!)
}

memory=0
disk=0
case "$kind" in
memory) memory=$(((procs + 3) / 4)) ;;
disk) disk=1 ;;
all)
    memory=$(((procs + 3) / 4))
    disk=1
    ;;
esac
[ "$((memory + disk))" -le "$procs" ] || memory=$((procs - disk))
for _ in $(seq "$memory"); do
    # 64 MiB filled by the kernel and thrown away, over and over.
    repeat dd if=/dev/zero of=/dev/null bs=64M count=64 status=none
done
for i in $(seq "$disk"); do
    repeat dd if=/dev/zero of="$scratch/disk_$i" bs=1M count=64 conv=fsync status=none
done
for _ in $(seq $((procs - memory - disk))); do
    spin
done
echo "test_under_load: $procs busy processes ($kind: $memory memory, $disk disk) on $(nproc) cores; ctest -j$jobs in $build"

logs=$build/Testing/under_load
mkdir -p "$logs"
summary=()
status=0
for run in $(seq "$runs"); do
    log="$logs/run_$run.log"
    start=$(date +%s%N)
    set +e
    ctest --test-dir "$build" -j"$jobs" --output-on-failure --timeout 600 "$@" 2>&1 | tee "$log"
    status=${PIPESTATUS[0]}
    set -e
    seconds=$((($(date +%s%N) - start) / 1000000000))
    failed=$(awk '/^The following tests FAILED:/ {on = 1; next} on && / - / {sub(/^[ \t]*[0-9]+ - /, ""); printf "%s ", $0}' "$log")
    summary+=("run $run: ${seconds} s, $(grep -Eo '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" || echo "no result")${failed:+; failed: $failed}")
    [ "$status" = 0 ] || break
done
echo
echo "test_under_load: load averages $(cut -d' ' -f1-3 /proc/loadavg)"
printf 'test_under_load: %s\n' "${summary[@]}"
exit "$status"
