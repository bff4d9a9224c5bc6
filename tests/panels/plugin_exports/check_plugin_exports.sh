#!/usr/bin/env bash
# The panel libraries of a program folder and what they hold:
# - each exports its entry, load_plugin, and nothing else (the plug monitor in
#   ext_plugins/ its three entry points);
# - none, nor trail_desk, holds a copy of the program folder's shared
#   libraries (td_settings, td_widgets, ...; devlink): their code, and with it
#   their state, is one per program;
# - no two modules of the program (trail_desk, the libraries beside it, the
#   panel and extension libraries) define a Qt class of one name.
#   check_plugin_exports.sh <program folder>
set -euo pipefail
export LC_ALL=C
dist=$1
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
shopt -s nullglob
plugins=("$dist"/ui_plugins/*.so)
shared=("$dist"/*.so)
[ ${#plugins[@]} -gt 0 ] || { echo "FAIL: no panel library in $dist/ui_plugins" >&2; exit 1; }
[ ${#shared[@]} -gt 0 ] || { echo "FAIL: no shared library in $dist" >&2; exit 1; }

for p in "${plugins[@]}"; do
    exports=$(nm -D --defined-only "$p" | awk '{print $NF}')
    [ "$exports" = load_plugin ] ||
        fail "$(basename "$p") exports $(wc -l <<<"$exports") symbols, not load_plugin alone: $(head -5 <<<"$exports" | tr '\n' ' ')"
done
# The plug monitor the SDK loads: its three entry points.
for p in "$dist"/ext_plugins/*.so; do
    exports=$(nm -D --defined-only "$p" | awk '{print $NF}' | sort | tr '\n' ' ')
    [ "$exports" = "register_callback start_plug_sentinel stop_plug_sentinel " ] ||
        fail "$(basename "$p") exports more than its entry points: $exports"
done

# What the shared libraries define for others: their functions and data, not
# the weak copies of inline and template code that any module may have.
own=$(mktemp)
trap 'rm -f "$own"' EXIT
for lib in "${shared[@]}"; do
    nm -D --defined-only "$lib" | awk '$2 ~ /^[TDBRu]$/ {print $3}'
done | grep -v -x -e _init -e _fini -e _edata -e _end -e __bss_start | sort -u >"$own"
for p in "$dist"/trail_desk "${plugins[@]}" "$dist"/ext_plugins/*.so; do
    symbols=$(nm --defined-only "$p" 2>&1) || { fail "$(basename "$p"): $symbols"; continue; }
    [ -n "$symbols" ] || { fail "$(basename "$p") has no symbol table to check"; continue; }
    # Qt's and the standard library's template caches (a meta-type's id) and
    # constant literals may be the module's own.
    copies=$(awk '{print $NF}' <<<"$symbols" | sort -u | comm -12 - "$own" | c++filt |
        grep -v -e '^Q' -e '^std::' -e '::qstring_literal$' -e '::qbytearray_literal$' || true)
    [ -z "$copies" ] ||
        fail "$(basename "$p") holds its own copy of $(wc -l <<<"$copies") symbols of the shared libraries: $(head -5 <<<"$copies" | tr '\n' ';')"
done

# A Qt class is defined where its meta-object is.
modules=("$dist"/trail_desk "${shared[@]}" "${plugins[@]}" "$dist"/ext_plugins/*.so)
twice=$(for m in "${modules[@]}"; do
    nm -C --defined-only "$m" | sed -n 's/^[0-9a-f]* [dDrR] \([A-Za-z_][A-Za-z0-9_:]*\)::staticMetaObject$/\1/p' |
        sort -u | sed "s|\$| $(basename "$m")|"
done | sort | awk '{n[$1]++; where[$1] = where[$1] " " $2} END {for (c in n) if (n[c] > 1) print c ":" where[c]}')
[ -z "$twice" ] || fail "classes defined in more than one module: $(tr '\n' ';' <<<"$twice")"

[ $failed = 0 ] && echo "ok: ${#plugins[@]} panel libraries export load_plugin alone and hold no copy of ${#shared[@]} shared libraries"
exit $failed
