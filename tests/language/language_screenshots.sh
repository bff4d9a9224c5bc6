#!/usr/bin/env bash
# trail_desk started once in each language, on an X display (run through
# run_under_xvfb.sh): the settings page, its alerts tab and the help page are kept as pictures
# per language in the artefact folder, and the Japanese and Chinese texts are
# drawn with fonts that have their glyphs.
#   language_screenshots.sh <source folder> <build folder> <artefact folder>
set -euo pipefail
src=$1
build=$2
art=$3
# shellcheck source=../support/screen_steps.sh
. "$src/tests/support/screen_steps.sh"
screen_begin

for lang in ja zh-cn zh-tw; do
    [ -n "$(fc-list ":lang=$lang" family)" ] || fail "no font for $lang (scripts/setup.sh installs fonts-noto-cjk)"
done

dist=$build/dist
# The help page's LED table: its blue heading row below the legend.
led_table() {
    local r g b
    read -r r g b <<<"$(pixel "$1" 400 467)"
    [ $((b - r)) -gt 60 ]
}
languages=(english japanese chinese_simplified chinese_traditional)
for id in 0 1 2 3; do
    name=${languages[$id]}
    # A program folder and a new user of its own for each language.
    data=$work/$name
    mkdir -p "$data"
    cp -r "$dist/config" "$data/"
    ln -s "$dist/resource" "$data/resource"
    ln -s "$dist/js_gps" "$data/js_gps"
    sed -i "s/selected_id=\"[0-9]*\"/selected_id=\"$id\"/" "$data/config/language.xml"
    mkdir -m 700 "$data/ports" "$data/run"
    TD_PROGRAM_DIR=$data XDG_CONFIG_HOME=$data/user XDG_DATA_HOME=$data/share XDG_RUNTIME_DIR=$data/run \
        TRAIL_DESK_PORT_REGISTRY=$data/ports "$dist/trail_desk" >"$work/log" 2>&1 &
    run=$!
    wait_for 600 window_geometry || fail "no window titled Roamlet appeared ($name)"
    screen_settled || true
    # The title bar's "Setting" and "Help".
    click_settled $((wx + 763)) $((wy + 116)) || true
    shot "language_${name}_settings"
    # The settings page's "Alerts" tab.
    click_settled $((wx + 52)) $((wy + 217)) || true
    shot "language_${name}_alerts"
    click_settled $((wx + 545)) $((wy + 116)) || true
    shot_until 300 led_table "language_${name}_help" || true
    shot "language_${name}_help"
    # The help page's LED table: its blue heading row below the legend.
    read -r r g b <<<"$(pixel "$art/language_${name}_help.png" 400 467)"
    [ $((b - r)) -gt 60 ] || fail "no LED table on the help page in $name at (400,467): $r $g $b"
    kill "$run"
    wait "$run" 2>/dev/null || true
    run=
done

# Each language draws its own texts: the settings pages differ from the
# English one, and from each other.
for name in japanese chinese_simplified chinese_traditional; do
    cmp -s "$art/language_english_settings.png" "$art/language_${name}_settings.png" &&
        fail "the settings page in $name looks as in English"
done
cmp -s "$art/language_chinese_simplified_settings.png" "$art/language_chinese_traditional_settings.png" &&
    fail "simplified and traditional Chinese look the same"
echo "ok: screenshots in $art"
