#!/usr/bin/env bash
# Draws the log list's pictures into resource/pic/default/viewer/ (committed; run
# again after a change): the group headers in the five colour styles, open (list_1)
# and folded (list_0), and the PC and device icons of the rows. Needs ImageMagick.
set -euo pipefail
out=$(cd "$(dirname "$0")/../../../.." && pwd)/resource/pic/default/viewer
mkdir -p "$out"
colours=("#8FE6FF #10ABDE" "#FF6464 #E92F2F" "#63D73A #3DB413" "#D85DD3 #A831A3" "#959595 #6A6A6A")
for i in 0 1 2 3 4; do
    read -r light dark <<<"${colours[$i]}"
    n=$((i + 1))
    # Open: a triangle pointing down; folded: pointing right.
    convert -size 248x38 "gradient:$light-$dark" -fill white \
        -draw "polygon 222,15 236,15 229,24" -strip "$out/title_bg_${n}_list_1.png"
    convert -size 248x38 "gradient:$light-$dark" -fill white \
        -draw "polygon 225,12 225,26 234,19" -strip "$out/title_bg_${n}_list_0.png"
done
# A screen on a stand, and a handset.
convert -size 16x16 xc:none -fill "#5A5A5A" -draw "roundrectangle 1,2 14,11 1,1" \
    -fill "#BDE8F7" -draw "rectangle 3,4 12,9" -fill "#5A5A5A" -draw "rectangle 6,12 9,13" \
    -draw "rectangle 4,14 11,14" -strip "$out/ic_list_pc.png"
convert -size 16x16 xc:none -fill "#5A5A5A" -draw "roundrectangle 4,0 11,15 2,2" \
    -fill "#BDE8F7" -draw "rectangle 5,2 10,11" -fill "#FFFFFF" -draw "point 7,13 point 8,13" \
    -strip "$out/ic_list_device.png"
