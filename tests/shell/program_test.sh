#!/usr/bin/env bash
# trail_desk as a user starts it, on an X display (run through run_under_xvfb.sh):
# the frameless main window on page 1 with its title bar, in English and,
# after choosing Japanese in the title bar's menu, in Japanese; a second start
# exits at once; closing asks first (shipped close_ask_switch 1); the title
# bar, and only it, moves the window; a window hidden to the notification area
# comes back where it was when the program is started again; closing quits
# when app_config.xml says so. Screenshots are kept in the artefact folder.
#   program_test.sh <program folder> <artefact folder>
set -euo pipefail
dist=$1
art=$2
mkdir -p "$art"
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/log" ] && sed 's/^/  trail_desk: /' "$work/log" >&2
    exit 1
}

# A data folder of the test's own for the settings it changes; the resources
# are the build's, and the code (panels, probe library) is loaded from beside
# the build's trail_desk whatever TD_PROGRAM_DIR says.
cp -r "$dist/config" "$work/"
ln -s "$dist/resource" "$work/resource"
export TD_PROGRAM_DIR=$work
# A home of its own: the settings the program writes are the user's copies.
export XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
settings=$XDG_CONFIG_HOME/trail_desk

# shellcheck source=../support/screen_steps.sh
. "$(dirname "$0")/../support/screen_steps.sh"
count_windows() { xwininfo -root -tree | grep -c '"Roamlet"' || true; }

"$dist/trail_desk" >"$work/log" 2>&1 &
pid=$!
wait_for 600 window_geometry || fail "no window titled Roamlet appeared"
[ "$ww" = 980 ] && [ "$wh" = 700 ] || fail "window is ${ww}x${wh}, expected 980x700"
# Drawn: the title bar blue, the page light.
drawn() {
    local r g b
    read -r r g b <<<"$(pixel "$1" 400 20)"
    [ $((b - r)) -gt 60 ] || return 1
    read -r r g b <<<"$(pixel "$1" 490 500)"
    [ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -gt 200 ]
}
shot_until 300 drawn trail_desk_english || true
screen_settled || true
shot trail_desk_english

# Title bar painted by the skin (blue), the page below it light, and the
# viewer's button (page 1) checked: drawn light on the blue bar.
read -r r g b <<<"$(pixel "$art/trail_desk_english.png" 400 20)"
[ $((b - r)) -gt 60 ] || fail "title bar not blue at (400,20): $r $g $b"
read -r r g b <<<"$(pixel "$art/trail_desk_english.png" 490 500)"
[ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -gt 200 ] || fail "page area not light: $r $g $b"
read -r r g b <<<"$(pixel "$art/trail_desk_english.png" 30 100)"
[ "$r" -gt 200 ] || fail "viewer button not shown checked: $r $g $b"
read -r r g b <<<"$(pixel "$art/trail_desk_english.png" 550 100)"
[ $((b - r)) -gt 60 ] || fail "help button not drawn on the bar: $r $g $b"

# A second start exits at once with 0 and shows nothing.
start=$(date +%s%N)
timeout 10 "$dist/trail_desk" >/dev/null 2>&1 || fail "second start did not exit with 0"
elapsed=$((($(date +%s%N) - start) / 1000000))
[ "$elapsed" -lt 3000 ] || fail "second start took ${elapsed} ms"
[ "$(count_windows)" = 1 ] || fail "a second window appeared"
kill -0 "$pid" 2>/dev/null || fail "the first instance is gone"

# Language: "more" button, Language, the second entry (Japanese). The title bar's
# buttons are placed from the window's right edge: the window may have grown where
# a page or a language needs the room.
window_geometry
shown=$(shown_windows)
xdotool mousemove $((wx + ww - 116)) $((wy + 18)) click 1
wait_for 600 windows_more_than "$shown" || fail "no menu after a click on the more button"
xdotool key Down Right
wait_for 600 windows_more_than $((shown + 1)) || fail "no language menu"
xdotool key Down Return
wait_for 600 grep -q 'selected_id="1"' "$settings/language.xml" || fail "Japanese was not chosen"
wait_for 600 windows_at_most "$shown" || fail "the menus stayed open"
screen_settled || true
shot trail_desk_japanese
cmp -s "$art/trail_desk_english.png" "$art/trail_desk_japanese.png" && fail "the window did not change"

# Close asks first (shipped close_ask_switch 1); Escape cancels it.
window_geometry
xdotool mousemove $((wx + ww - 26)) $((wy + 18)) click 1
wait_for 600 windows_more_than "$shown" || fail "no close question"
screen_settled || true
import -window root "$art/trail_desk_close_question.png"
# The close-choice dialog opens centred on the window (about 240 px high, so
# its blue title row lies 230 to 260 px below the window's top), where the
# light page was.
read -r r g b <<<"$(pixel "$art/trail_desk_close_question.png" $((wx + ww / 2)) $((wy + 245)))"
[ $((b - r)) -gt 60 ] || fail "no close-choice dialog over the window: $r $g $b"
xdotool key Escape
wait_for 600 windows_at_most "$shown" || fail "Escape did not close the close question"
kill -0 "$pid" 2>/dev/null || fail "cancelling the close question ended the program"
window_geometry || fail "the window went away after cancelling"

# Dragging the title bar moves the window (no window manager here: the window
# follows the pointer itself); dragging on the page does not.
x0=$wx y0=$wy
xdotool mousemove $((wx + 490)) $((wy + 400)) mousedown 1 mousemove $((wx + 530)) $((wy + 430)) mouseup 1
sleep 0.3 # the window stays put within it
window_geometry
[ "$wx,$wy" = "$x0,$y0" ] || fail "a drag on the page moved the window to $wx,$wy"
xdotool mousemove $((wx + 400)) $((wy + 40)) mousedown 1 sleep 0.1 mousemove $((wx + 420)) $((wy + 50)) \
    sleep 0.1 mousemove $((wx + 460)) $((wy + 70)) sleep 0.1 mouseup 1
at() { window_geometry && [ "$wx,$wy" = "$1" ]; }
wait_for 300 at "$((x0 + 60)),$((y0 + 30))" || true
window_geometry
[ "$wx,$wy" = "$((x0 + 60)),$((y0 + 30))" ] || fail "dragging the title bar moved the window to $wx,$wy, not by 60,30 from $x0,$y0"
x1=$wx y1=$wy

# Hidden to the notification area (close_switch 0), a second start brings it
# back where it was, and itself exits with 0.
sed -i 's|<close_ask_switch>1</close_ask_switch>|<close_ask_switch>0</close_ask_switch>|' "$settings/app_config.xml"
xdotool mousemove $((wx + ww - 26)) $((wy + 18)) click 1
wait_for 600 bash -c '! xwininfo -name Roamlet 2>/dev/null | grep -q IsViewable' || fail "closing did not hide the window"
kill -0 "$pid" 2>/dev/null || fail "hiding the window ended the program"
timeout 10 "$dist/trail_desk" >/dev/null 2>&1 || fail "a second start did not exit with 0"
wait_for 600 window_geometry || fail "a second start did not show the hidden window"
[ "$wx,$wy" = "$x1,$y1" ] || fail "the window came back at $wx,$wy, not where it was ($x1,$y1)"
[ "$(count_windows)" = 1 ] || fail "a second window appeared"
shot trail_desk_shown_again

# With close_switch 1 the close button quits.
sed -i 's|<close_switch>0</close_switch>|<close_switch>1</close_switch>|' "$settings/app_config.xml"
xdotool mousemove $((wx + ww - 26)) $((wy + 18)) click 1
wait_for 600 bash -c "! kill -0 $pid 2>/dev/null" || fail "the close button did not quit"
wait "$pid" || fail "trail_desk exited with $?"
pid=
echo "ok: screenshots in $art"
