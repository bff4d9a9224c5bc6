#!/usr/bin/env bash
# Each panel's translations/<language>.ts is what lupdate writes from the
# panel's code (as the td_lupdate target runs it).
#   translations_current.sh <lupdate> <panel folder>...
set -euo pipefail
lupdate=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stale=0
for dir in "$@"; do
    for ts in "$dir"/translations/*.ts; do
        [ -e "$ts" ] || continue
        lang=$(sed -n 's/.*<TS [^>]*language="\([^"]*\)".*/\1/p' "$ts" | head -1)
        copy=$work/$(basename "$dir")_$(basename "$ts")
        cp "$ts" "$copy"
        "$lupdate" -silent -locations none -no-obsolete -target-language "$lang" "$dir" -ts "$copy"
        if ! cmp -s "$ts" "$copy"; then
            echo "not current: $ts (cmake --build build --target td_lupdate)" >&2
            diff "$ts" "$copy" | head -20 >&2 || true
            stale=1
        fi
    done
done
[ "$stale" = 0 ] && echo "ok: $# panels"
