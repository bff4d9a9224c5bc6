#!/usr/bin/env bash
# Runs a command on a private Xvfb display with a stand-in notification area.
#   run_under_xvfb.sh <td_fake_tray> <command> [args...]
set -euo pipefail
if [ -z "${TD_INSIDE_XVFB:-}" ]; then
    TD_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$0" "$@"
fi
tray=$1
shift
"$tray" > "${TMPDIR:-/tmp}/td_fake_tray.$$" &
tray_pid=$!
trap 'kill $tray_pid 2>/dev/null || true; rm -f "${TMPDIR:-/tmp}/td_fake_tray.$$"' EXIT
for _ in $(seq 100); do
    grep -q ready "${TMPDIR:-/tmp}/td_fake_tray.$$" 2>/dev/null && break
    sleep 0.05
done
QT_QPA_PLATFORM=xcb "$@"
