#!/usr/bin/env bash
# Draws the twice-sized variants (<name>@2x.png, which Qt takes on a screen
# scaled by 2 or more) of the switch, mail and drop-down pictures under
# resource/pic/default/, at every coordinate of the committed 1x pictures
# times two. The 1x pictures stay as they are. Needs ImageMagick.
#   make_pictures_2x.sh [scale]
# TD_PICTURE_OUT=<folder> draws into another folder (with scale 1, the 1x
# form, to compare with the committed pictures; never over them).
set -euo pipefail
pic=$(cd "$(dirname "$0")/../.." && pwd)/resource/pic/default
k=${1:-2}
suffix=$([ "$k" = 1 ] && echo "" || echo "@${k}x")
out=${TD_PICTURE_OUT:-$pic}
if [ "$k" = 1 ] && [ "$out" = "$pic" ]; then
    echo "make_pictures_2x.sh: the 1x pictures are the committed ones; give TD_PICTURE_OUT" >&2
    exit 2
fi
# p x,y ...: points given on the 1x picture's pixel grid (0 its left or top
# edge, 0.5 the middle of its first pixel), as ImageMagick's coordinates at
# the scale (which put a pixel's middle on a whole number).
p() { awk -v k="$k" 'BEGIN { for (i = 1; i < ARGC; ++i) { split(ARGV[i], a, ","); printf "%g,%g ", a[1] * k - 0.5, a[2] * k - 0.5 } }' "$@"; }
n() { awk -v k="$k" -v v="$1" 'BEGIN { printf "%g", v * k }'; }
mkdir -p "$out/common" "$out/mail" "$out/viewer"

# The on/off switch of the schedule and fence lists: a pill with its knob.
switch() { # switch <file> <pill colour> <knob centre x>
    convert -size "$(n 44)x$(n 22)" xc:none -fill "$2" -draw "roundrectangle $(p 1,1 43,21) $(n 10),$(n 10)" \
        -fill white -draw "circle $(p "$3",11.5 "$3",3)" -strip "$out/common/$1$suffix.png"
}
switch button_check_on "#2A80C0" 32
switch button_check_off "#B8C6D3" 12

# Mail read: an open envelope, its flap up; unread: closed, in the house blue.
# Both with a faint rim.
convert -size "$(n 20)x$(n 16)" xc:none -stroke "#8A95AA18" -strokewidth "$(n 1)" -fill none \
    -draw "polygon $(p 0.5,6.5 10,0.5 19.5,6.5 19.5,15.5 0.5,15.5)" -stroke "#8A9AA6" -fill "#F4F7FA" \
    -draw "polygon $(p 1.5,6.5 10,1.5 18.5,6.5 18.5,14.5 1.5,14.5)" -fill none \
    -draw "polyline $(p 1.5,6.5 10,11.5 18.5,6.5)" -strip "$out/mail/mail_read$suffix.png"
convert -size "$(n 20)x$(n 16)" xc:none -stroke "#206AAA18" -strokewidth "$(n 1)" -fill none \
    -draw "rectangle $(p 0.5,2.5 19.5,15.5)" -stroke "#1B6AA5" -fill "#E6EEF5" \
    -draw "rectangle $(p 1.5,3.5 18.5,14.5)" -fill none \
    -draw "polyline $(p 2.5,4.5 10,9.5 17.5,4.5)" -strip "$out/mail/mail_unread$suffix.png"

# The details switch of the schedule editor: a rounded box with a chevron.
convert -size "$(n 20)x$(n 20)" xc:none -stroke "#8AA4BA" -strokewidth "$(n 1)" -fill white \
    -draw "roundrectangle $(p 0.5,0.5 19.5,19.5) $(n 3),$(n 3)" -stroke none -fill "#2A80C0" \
    -draw "polygon $(p 5.3,9.2 6.7,7.8 10,11.1 13.3,7.8 14.7,9.2 10,13.9)" -strip "$out/viewer/drop_down_off$suffix.png"
