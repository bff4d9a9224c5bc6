#!/usr/bin/env bash
# Each panel's translations/<language>.ts, and each other module's
# resource/language/<language>/<module>.ts, is what lupdate writes from the
# code (as the td_lupdate target runs it).
#   translations_current.sh <lupdate> <panel folder>... [<module>=<folder>[:<folder>...]]...
set -euo pipefail
lupdate=$1
shift
languages=$(cd "$(dirname "$0")/../../resource/language" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stale=0
# check <ts> <source folder>...
check() {
    local ts=$1
    shift
    [ -e "$ts" ] || return 0
    local lang copy
    lang=$(sed -n 's/.*<TS [^>]*language="\([^"]*\)".*/\1/p' "$ts" | head -1)
    copy=$work/$(echo "$ts" | tr '/' '_')
    cp "$ts" "$copy"
    "$lupdate" -silent -locations none -no-obsolete -target-language "$lang" "$@" -ts "$copy"
    if ! cmp -s "$ts" "$copy"; then
        echo "not current: $ts (cmake --build build --target td_lupdate)" >&2
        diff "$ts" "$copy" | head -20 >&2 || true
        stale=1
    fi
}
for arg in "$@"; do
    if [[ $arg == *=* ]]; then
        IFS=: read -r -a folders <<<"${arg#*=}"
        for ts in "$languages"/*/"${arg%%=*}".ts; do
            check "$ts" "${folders[@]}"
        done
    else
        for ts in "$arg"/translations/*.ts; do
            check "$ts" "$arg"
        done
    fi
done
[ "$stale" = 0 ] && echo "ok: $# panels and modules"
