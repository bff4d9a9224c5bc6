#!/usr/bin/env bash
# Writes a new panel from the template: panels/<name>/ and tests/panels/<name>/,
# nothing else. The panel builds, loads and shows as it is. --main-window makes
# it a panel of the main window, loaded after the shell's own, on its page with
# its title-bar button (the title bar makes a button its form lacks, titled with
# --title); a hub's tab is listed in the TABS of its hub's td_add_panel instead.
#   tools/new_panel/new_panel.sh <name> [--class class_x_main] [--id N] [--page N]
#                                [--button object_name] [--title text] [--main-window]
#                                [--root dir]
# A panel_<name>_info.h that is there already (the main window's panels have
# theirs) is kept; so is any other file that exists.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
usage() { sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
[ $# -ge 1 ] || usage
name=$1
shift
class=class_${name}_main
id=-1
page=-1
button=
title=
main_window=
root=$(cd "$here/../.." && pwd)
while [ $# -gt 0 ]; do
    case $1 in
    --class) class=$2; shift 2 ;;
    --id) id=$2; shift 2 ;;
    --page) page=$2; shift 2 ;;
    --button) button=$2; shift 2 ;;
    --title) title=$2; shift 2 ;;
    --main-window) main_window=" MAIN_WINDOW"; shift ;;
    --root) root=$2; shift 2 ;;
    *) usage ;;
    esac
done
for v in "$name" "$class"; do
    [[ $v =~ ^[a-z][a-z0-9_]*$ ]] || { echo "new_panel: '$v' is not a lower_snake name" >&2; exit 2; }
done
[[ $id =~ ^-?[0-9]+$ && $page =~ ^-?[0-9]+$ ]] || { echo "new_panel: --id and --page take numbers" >&2; exit 2; }
[ "$id" -ge 0 ] || id=$page
if [ -n "$main_window" ] && [ "$page" -lt 0 ]; then
    echo "new_panel: a main-window panel needs its page: --page N (7 to 16 are free)" >&2
    exit 2
fi
[ -n "$title" ] || title="panel_$name"
[ -n "$button" ] && button_name="\"$button\"" || button_name=nullptr
# The text of a button the title bar makes, in the bar's context.
c_title=$(printf '%s' "$title" | sed 's/[\\"]/\\&/g')
[ -n "$button" ] && button_text="QT_TRANSLATE_NOOP(\"class_widget_plugin\", \"$c_title\")" || button_text=nullptr
panel_dir=$root/panels/$name
tests_dir=$root/tests/panels/$name
if [ -e "$panel_dir/CMakeLists.txt" ]; then
    echo "new_panel: $panel_dir has a CMakeLists.txt already" >&2
    exit 1
fi

# The text replacements of the template: sed with | as separator.
escape() { printf '%s' "$1" | sed 's/[&|\\]/\\&/g'; }
fill() {
    sed -e "s|@NAME@|$(escape "$name")|g" -e "s|@CLASS@|$(escape "$class")|g" \
        -e "s|@ID@|$id|g" -e "s|@PAGE@|$page|g" -e "s|@BUTTON@|$(escape "$button_name")|g" \
        -e "s|@BUTTON_TEXT@|$(escape "$button_text")|g" -e "s|@MAIN_WINDOW@|$main_window|g" \
        -e "s|@TITLE@|$(escape "$title")|g" -e "s|@MODULE@|$(escape "$name")|g" \
        -e "s|@PURPOSE@|(what it is for)|g" "$1"
}
copy() { # copy <template folder> <target folder>
    local from=$1 to=$2 file target
    (cd "$from" && find . -type f) | sort | while read -r file; do
        target=$to/$(printf '%s' "${file#./}" | sed -e "s|@NAME@|$name|g" -e "s|@CLASS@|$class|g")
        if [ -e "$target" ]; then
            echo "kept    $target"
            continue
        fi
        mkdir -p "$(dirname "$target")"
        fill "$from/$file" > "$target"
        echo "wrote   $target"
    done
}
copy "$here/template/panel" "$panel_dir"
copy "$here/template/tests" "$tests_dir"
if [ -n "$main_window" ]; then
    next="build: it loads into the main window on page $page"
else
    next="list \"$name\" in its hub's TABS, or make it a main-window panel with MAIN_WINDOW in its td_add_panel"
fi
cat <<MSG
Next: $next; its page, button and rows are in panel_${name}_info.h; write the texts
of the translations with: cmake --build build --target td_lupdate
MSG
