#!/usr/bin/env bash
# The README's run with the viewer, on an X display (run through run_under_xvfb.sh):
# scripts/run.sh starts the simulated device (state used) and trail_desk, the user logs in
# from the title bar, goes back to March 2014 in the viewer's calendar and clicks 5 March:
# that day's device logs are read over the link and drawn over the offline map. The picture
# is kept as viewer_run_device_logs.png in the artefact folder.
#   viewer_run_screenshot.sh <source folder> <build folder> <artefact folder>
set -euo pipefail
src=$1
build=$2
art=$3
# shellcheck source=viewer_run_steps.sh
. "$(dirname "$0")/viewer_run_steps.sh"
# The device's and the PC's logs listed, and no copy-or-move question after the login:
# the device's logs are drawn from the device (log_job_screenshot.sh answers the question).
sed -i -e 's|<skip_check_popup>[^<]*</skip_check_popup>|<skip_check_popup>1</skip_check_popup>|' \
    -e 's|<log_location>[^<]*</log_location>|<log_location>2</log_location>|' "$work/config/app_config.xml"

start_run
log_in
# The login's notices gone, the device's logs listed.
wait_for 600 windows_at_most 1 || fail "the login's windows stayed open"
link_quiet || fail "trail_desk kept asking the device after the login"
screen_settled || true

show_5_march_2014
# The device group's marker colour (#10ABDE, its start and end markers) on the map.
drawn() { [ "$(marker_pixels "$1")" -gt 40 ]; }
shot_until 100 drawn viewer_run_device_logs || true
count=$(marker_pixels "$art/viewer_run_device_logs.png")
[ "$count" -gt 40 ] || fail "no device log drawn on the map ($count pixels of its colour)"
echo "ok: $count pixels of the device's markers; picture in $art/viewer_run_device_logs.png"
