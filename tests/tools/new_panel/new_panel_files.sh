#!/usr/bin/env bash
# tools/new_panel/new_panel.sh writes the panel's folder and its tests' folder
# and nothing else, leaves no placeholder, keeps what is there, refuses a panel
# that exists; the panel's texts can be written into its translations.
#   new_panel_files.sh <new_panel.sh> <lupdate>
set -euo pipefail
script=$1
lupdate=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

bash "$script" demo_panel --class class_demo_main --page 7 --button button_demo --root "$root" >/dev/null
files=$(cd "$root" && find . -type f | sort)
expected="./panels/demo_panel/CMakeLists.txt
./panels/demo_panel/class_demo_main.cpp
./panels/demo_panel/class_demo_main.h
./panels/demo_panel/class_demo_main.ui
./panels/demo_panel/panel_demo_panel_entry.cpp
./panels/demo_panel/panel_demo_panel_info.h
./panels/demo_panel/skin/default/class_demo_main.qss
./tests/panels/demo_panel/CMakeLists.txt
./tests/panels/demo_panel/test_demo_panel.cpp"
[ "$files" = "$expected" ] || fail "wrote:
$files"
! grep -rn '@[A-Z]*@' "$root" || fail "placeholders left"
grep -q '"panel_demo_panel", 7, 7, "button_demo", false' "$root/panels/demo_panel/panel_demo_panel_info.h" ||
    fail "panel_info: $(cat "$root/panels/demo_panel/panel_demo_panel_info.h")"
grep -q 'td_add_panel(demo_panel' "$root/panels/demo_panel/CMakeLists.txt" || fail "no td_add_panel"

# A second run refuses: the panel exists.
if bash "$script" demo_panel --root "$root" >/dev/null 2>&1; then fail "a second run wrote over the panel"; fi

# An info file that is there already (the main window's panels have theirs) is kept.
mkdir -p "$root/panels/kept"
echo "// the host's rows" > "$root/panels/kept/panel_kept_info.h"
bash "$script" kept --root "$root" >/dev/null
[ "$(cat "$root/panels/kept/panel_kept_info.h")" = "// the host's rows" ] || fail "panel_kept_info.h was replaced"
[ -f "$root/panels/kept/class_kept_main.cpp" ] || fail "no main widget for kept"

# Names that are not lower_snake are refused.
if bash "$script" Bad-Name --root "$root" >/dev/null 2>&1; then fail "took Bad-Name"; fi

# The panel's texts go into its translations from its code (as td_lupdate does).
mkdir -p "$root/panels/demo_panel/translations"
"$lupdate" -silent -locations none -target-language ja "$root/panels/demo_panel" \
    -ts "$root/panels/demo_panel/translations/japanese.ts"
grep -q '<name>class_demo_main</name>' "$root/panels/demo_panel/translations/japanese.ts" ||
    fail "no context in the translations"
grep -q '<source>panel_demo_panel</source>' "$root/panels/demo_panel/translations/japanese.ts" ||
    fail "the title is not in the translations"
# The text of the button the title bar makes goes into the bar's context.
grep -A2 '<name>class_widget_plugin</name>' "$root/panels/demo_panel/translations/japanese.ts" |
    grep -q '<source>panel_demo_panel</source>' || fail "the button's text is not in the title bar's context"

# A main-window panel needs its page; with it, its td_add_panel says MAIN_WINDOW.
if bash "$script" no_page --main-window --root "$root" >/dev/null 2>&1; then fail "a main-window panel without a page"; fi
bash "$script" main_one --page 9 --main-window --root "$root" >/dev/null
grep -q '^td_add_panel(main_one MAIN_WINDOW$' "$root/panels/main_one/CMakeLists.txt" || fail "no MAIN_WINDOW"
grep -q '^td_add_panel(demo_panel$' "$root/panels/demo_panel/CMakeLists.txt" || fail "MAIN_WINDOW without --main-window"
echo ok
