#!/usr/bin/env bash
# The README's whole log job on an X display (run through run_under_xvfb.sh), as a user
# of a new installation does it: scripts/run.sh starts the simulated device (state used)
# and trail_desk; the user logs in, answers the copy-or-move question with Copy, waits
# for the copies, shows 5 March 2014 (the PC's copies now) and ticks a log again so the
# map fits it, opens a marker's details and converts that log to GPX. The copies must
# equal the device's files byte for byte and GPSBabel must read the GPX with the log's
# points. Pictures (log_job_*.png) are kept in the artefact folder.
#   log_job_screenshot.sh <source folder> <build folder> <artefact folder>
set -euo pipefail
src=$1
build=$2
art=$3
failure_shot=log_job_failure
# shellcheck source=viewer_run_steps.sh
. "$(dirname "$0")/viewer_run_steps.sh"
# The shipped settings: the question after a login is asked, the PC's logs are listed.
imei=356938035643809
device_logs=$build/fixtures/used/files/fm/$imei
pc_logs=$XDG_DATA_HOME/trail_desk/position_logs/$imei

# dialog <width>: sets dx dy of the shown dialog of trail_desk of that width (a dialog's
# height follows its texts).
dialog() {
    local id info
    for id in $(xdotool search --onlyvisible --classname trail_desk 2>/dev/null); do
        info=$(xwininfo -id "$id" 2>/dev/null) || continue
        [ "$(awk '/Width:/ {print $2}' <<<"$info")" = "$1" ] || continue
        dx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
        dy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
        return 0
    done
    return 1
}
gone() { ! dialog "$1"; }
shown_dialogs() { # the sizes of trail_desk's shown windows, for a failure's message
    local id
    for id in $(xdotool search --onlyvisible --classname trail_desk 2>/dev/null); do
        xwininfo -id "$id" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {printf "%sx%s ", w, h}'
    done
}
click() { # click <x> <y>
    xdotool mousemove "$1" "$2" click 1
}
pc_log_count() { find "$pc_logs" -maxdepth 1 -type f ! -name '__position_log_ctrl.ctrl' 2>/dev/null | wc -l; }

start_run
log_in

# The device's logs are listed and the question comes: Copy.
wait_for 600 dialog 484 || fail "no copy-or-move question after the login (shown: $(shown_dialogs))"
screen_settled || true
shot log_job_question
click $((dx + 71)) $((dy + 155))
wait_for 600 dialog 445 || fail "no progress dialog for the copy"
wait_for 600 gone 445 || fail "the copy did not end"
[ "$(pc_log_count)" -eq 32 ] || fail "$(pc_log_count) of the device's 32 logs on the PC"
for f in "$device_logs"/*; do
    cmp -s "$f" "$pc_logs/$(basename "$f")" || fail "the PC's copy of $(basename "$f") differs from the device's"
done
[ -f "$pc_logs/__position_log_ctrl.ctrl" ] || fail "no copy of the device's control file"
# The copy's notice, read with a click as a user would.
wait_for 300 dialog 450 && click $((dx + 225)) $((dy + 22))
wait_for 600 gone 450 || fail "the copy's notice did not close when clicked"

show_5_march_2014
screen_settled || true
# The second log of the day (08:21 to 08:49) ticked off and on again: the map fits it.
click_settled $((wx + 18)) $((wy + 477)) || true
click $((wx + 18)) $((wy + 477))
window_geometry
# The PC group's markers (#10ABDE) along the log.
fitted() { [ "$(marker_pixels "$1")" -gt 400 ]; }
shot_until 100 fitted log_job_pc_logs || true
screen_settled || true
shot log_job_pc_logs
count=$(marker_pixels "$art/log_job_pc_logs.png")
[ "$count" -gt 400 ] || fail "the PC's copy of the log is not drawn ($count pixels of its colour)"

# A marker at the start of the fitted track (bottom right): its details, then the conversion.
click $((wx + 812)) $((wy + 616))
# The marker details are 566 wide, or 572 where the photo line beside the
# camera button is shown and takes its room, or 581 where the English name of
# the log's kind ("Manual continuous positioning") takes more.
marker_details() { dialog 566 || dialog 572 || dialog 581; }
wait_for 600 marker_details || fail "no marker details after a click on the log's start (shown: $(shown_dialogs))"
screen_settled || true
shot log_job_details
click $((dx + 294)) $((dy + 214)) # "Format conversion", the middle of the button
wait_for 600 dialog 400 || fail "no format conversion dialog (shown: $(shown_dialogs))"
screen_settled || true
shot log_job_convert
gpx=$pc_logs/DurIdo2014030508210020140305084940.gpx
[ ! -e "$gpx" ] || fail "the GPX is there before the conversion"
click $((dx + 229)) $((dy + 146)) # OK, with ".gpx", the first format offered for an NMEA log
wait_for 600 test -s "$gpx" || fail "the conversion wrote no $gpx"
screen_settled || true
shot log_job_converted

# GPSBabel reads the GPX with the NMEA log's points and times (UTC: 08:21 at +09:00).
if ! command -v gpsbabel >/dev/null; then
    echo "ok: 32 logs copied, the log drawn ($count pixels), converted to GPX (gpsbabel not installed: not read back)"
    exit 0
fi
points=$(gpsbabel -t -i gpx -f "$gpx" -o unicsv -F - | tr -d "\r" | tail -n +2)
rmc=$(grep -c 'RMC' "$pc_logs/DurIdo2014030508210020140305084940.nmea")
[ "$(wc -l <<<"$points")" -eq "$rmc" ] || fail "GPSBabel read $(wc -l <<<"$points") points, the log has $rmc"
grep -q '^1,35\.681262,139\.767118,.*,2014/03/04,23:21:00$' <<<"$points" ||
    fail "the GPX's first point is not the log's: $(head -1 <<<"$points")"
echo "ok: 32 logs copied, the log drawn ($count pixels), $rmc points converted to GPX; pictures in $art/log_job_*.png"
