#!/usr/bin/env bash
# trail_desk installed as a Linux program and started as a user would start it,
# on an X display (run through run_under_xvfb.sh): `cmake --install` into a
# prefix, the desktop entry valid and the icon in the hicolor theme; the
# program folder owned by someone else and read-only; the program started from
# the launcher in bin/, from a working folder with nothing in it, by a user
# with a home of its own. The window shows; every file the program (and what
# it starts) writes lies under that home, and the installed files are as they
# were. A screenshot is kept in the artefact folder.
#   install_test.sh <build folder> <artefact folder>
set -euo pipefail
build=$1
art=$2
mkdir -p "$art"
work=$(mktemp -d)
chmod 755 "$work"
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/log" ] && sed 's/^/  trail_desk: /' "$work/log" | tail -40 >&2
    exit 1
}

prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed: $(tail -5 "$work/install.log")"
[ -L "$prefix/bin/trail_desk" ] || fail "no launcher in bin/"
[ -x "$prefix/lib/trail_desk/trail_desk" ] || fail "no program folder lib/trail_desk/"
desktop-file-validate "$prefix/share/applications/trail_desk.desktop" || fail "the desktop entry is not valid"
grep -q '^Icon=trail_desk$' "$prefix/share/applications/trail_desk.desktop" || fail "the desktop entry names another icon"
for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/trail_desk.png
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "no ${size}x${size} icon"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/trail_desk.svg" ] || fail "no scalable icon"
# The program and its panels take the program folder's shared libraries from the
# installed folder, never from the build tree.
outside=
for m in "$prefix/lib/trail_desk/trail_desk" "$prefix"/lib/trail_desk/ui_plugins/*.so; do
    while read -r name path; do
        case $path in "$prefix/lib/trail_desk/"*) ;; *) outside+=" $(basename "$m"):$name=$path" ;; esac
    done < <(ldd "$m" | awk '$1 ~ /^lib(td_|devlink)/ {print $1, $3}')
done
[ -z "$outside" ] || fail "libraries from outside the program folder:$outside"
[ -f "$prefix/lib/trail_desk/libtd_widgets.so" ] || fail "the shared libraries are not in the program folder"

# The installation is read-only; as root the program runs as an unprivileged
# user (for whom the files are somebody else's anyway).
chmod -R a-w "$prefix"
snapshot() { (cd "$prefix" && find . -printf '%p %s %m %T@\n' | sort) }
snapshot >"$work/installed.before"

home=$work/home
mkdir -p "$home/runtime" "$work/empty"
chmod 700 "$home/runtime"
as_user=()
if [ "$(id -u)" = 0 ]; then
    cp "${XAUTHORITY:-$HOME/.Xauthority}" "$home/.Xauthority" 2>/dev/null || true
    chown -R nobody:nogroup "$home"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    export XAUTHORITY=$home/.Xauthority
fi
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home/runtime
unset TD_PROGRAM_DIR

# shellcheck source=../support/screen_steps.sh
. "$(dirname "$0")/../support/screen_steps.sh"

# Every call that can change a file, of the program and of what it starts.
(cd "$work/empty" && exec strace -f -qq -o "$work/trace" \
    -e trace=open,openat,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,link,linkat,symlink,symlinkat,truncate,chmod,fchmodat,chown,fchownat \
    "${as_user[@]}" "$prefix/bin/trail_desk") >"$work/log" 2>&1 &
pid=$!
wait_for 600 window_geometry || fail "no window titled Roamlet appeared"
blue_bar() {
    local r g b
    read -r r g b <<<"$(pixel "$1" 400 20)"
    [ $((b - r)) -gt 60 ]
}
shot_until 300 blue_bar installed_trail_desk || true
read -r r g b <<<"$(pixel "$art/installed_trail_desk.png" 400 20)"
[ $((b - r)) -gt 60 ] || fail "title bar not painted by the skin at (400,20): $r $g $b"
settings=$XDG_CONFIG_HOME/trail_desk
wait_for 600 test -f "$settings/app_config.xml" || fail "no settings of the user's own in $settings"

# Quit through the user's own settings: no question, the close button quits.
sed -i 's|<close_ask_switch>1</close_ask_switch>|<close_ask_switch>0</close_ask_switch>|; s|<close_switch>0</close_switch>|<close_switch>1</close_switch>|' \
    "$settings/app_config.xml"
window_geometry
xdotool mousemove $((wx + ww - 26)) $((wy + 18)) click 1
wait_for 600 bash -c "! kill -0 $pid 2>/dev/null" || fail "the close button did not quit"
wait "$pid" || fail "trail_desk exited with $?"
pid=

snapshot >"$work/installed.after"
diff "$work/installed.before" "$work/installed.after" >"$work/installed.diff" ||
    fail "the installation changed: $(head -20 "$work/installed.diff")"

# What was written, created, moved or removed: only under the home.
written=$(grep -v -e ' = -1 ' -e 'resumed>' "$work/trace" | awk '
    / (open|openat)\(/ && !/O_WRONLY|O_RDWR|O_CREAT|O_TRUNC/ { next }
    / (symlink|symlinkat)\(/ { sub(/"[^"]*"/, "") } # the target of a link is not written
    { line = $0; while (match(line, /"[^"]*"/)) { print substr(line, RSTART + 1, RLENGTH - 2); line = substr(line, RSTART + RLENGTH) } }' |
    sort -u)
outside=$(grep -v -e "^$home/" -e '^/dev/' -e '^/proc/' <<<"$written" | grep -v '^$' || true)
[ -z "$outside" ] || fail "written outside the home: $outside"
grep -q "^$settings/app_config.xml" <<<"$written" || fail "the trace does not show the settings written"
echo "ok: installed under $prefix, written only under the home; screenshot in $art"
