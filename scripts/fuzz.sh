#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a short time on its seed corpus.
#   scripts/fuzz.sh BUILD_DIR SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-20}
shopt -s nullglob
targets=("$build"/fuzz-bin/*)
if ((${#targets[@]} == 0)); then
    echo "fuzz: no targets built"
    exit 0
fi
pids=()
names=()
# The work corpora grow during a run; they go when the script ends, however it ends.
works=()
trap 'rm -rf "${works[@]}"' EXIT
for t in "${targets[@]}"; do
    [ -f "$t" ] && [ -x "$t" ] || continue
    name=$(basename "$t")
    corpus="fuzz/corpus/$name"
    work=$(mktemp -d)
    works+=("$work")
    [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/ 2>/dev/null || true
    # Leaks count as failures: the leak check runs once, when the run ends, over
    # everything every input left behind, and its stacks name the code that
    # allocated. Checking after each input instead (libFuzzer's -detect_leaks)
    # costs a scan of the heap per input, and the whole stacks that Qt's frames
    # need (Qt is built without frame pointers) an unwinding per allocation:
    # together they cut the inputs a run tries by 3 to 20 times. A failing input
    # of any other kind is kept beside the log.
    ASAN_OPTIONS=detect_leaks=1:leak_check_at_exit=1:fast_unwind_on_malloc=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$t" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
        -detect_leaks=0 -artifact_prefix="$build/fuzz-$name-" "$work" >"$build/fuzz-$name.log" 2>&1 &
    pids+=($!)
    names+=("$name")
done
status=0
for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
        echo "fuzz: ${names[$i]} ok ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-${names[$i]}.log" | grep -o '[0-9]*$') runs)"
    else
        echo "fuzz: ${names[$i]} FAILED"
        tail -n 40 "$build/fuzz-${names[$i]}.log"
        status=1
    fi
done
exit $status
