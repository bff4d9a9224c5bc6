#!/usr/bin/env bash
# Draws the log list's pictures into resource/pic/default/viewer/ (committed; run
# again after a change): the group headers in the five colour styles, open (list_1)
# and folded (list_0), and the PC and device icons of the rows, each also at twice
# the size as <name>@2x.png, which Qt takes on a screen scaled by 2 or more.
# Needs ImageMagick.
set -euo pipefail
out=$(cd "$(dirname "$0")/../../../.." && pwd)/resource/pic/default/viewer
mkdir -p "$out"
colours=("#8FE6FF #10ABDE" "#FF6464 #E92F2F" "#63D73A #3DB413" "#D85DD3 #A831A3" "#959595 #6A6A6A")
# draw <scale> <suffix>: the pictures with every coordinate times scale.
draw() {
    local k=$1 suffix=$2
    p() { # a list of x,y pairs, scaled
        local out="" pair
        for pair in "$@"; do out+="$((${pair%,*} * k)),$((${pair#*,} * k)) "; done
        echo "$out"
    }
    for i in 0 1 2 3 4; do
        read -r light dark <<<"${colours[$i]}"
        n=$((i + 1))
        # Open: a triangle pointing down; folded: pointing right.
        convert -size $((248 * k))x$((38 * k)) "gradient:$light-$dark" -fill white \
            -draw "polygon $(p 222,15 236,15 229,24)" -strip "$out/title_bg_${n}_list_1$suffix.png"
        convert -size $((248 * k))x$((38 * k)) "gradient:$light-$dark" -fill white \
            -draw "polygon $(p 225,12 225,26 234,19)" -strip "$out/title_bg_${n}_list_0$suffix.png"
    done
    # A screen on a stand, and a handset.
    local s=$((16 * k))
    convert -size ${s}x${s} xc:none -fill "#5A5A5A" -draw "roundrectangle $(p 1,2 14,11 1,1)" \
        -fill "#BDE8F7" -draw "rectangle $(p 3,4 12,9)" -fill "#5A5A5A" -draw "rectangle $(p 6,12 9,13)" \
        -draw "rectangle $(p 4,14 11,14)" -strip "$out/ic_list_pc$suffix.png"
    convert -size ${s}x${s} xc:none -fill "#5A5A5A" -draw "roundrectangle $(p 4,0 11,15 2,2)" \
        -fill "#BDE8F7" -draw "rectangle $(p 5,2 10,11)" -fill "#FFFFFF" -draw "rectangle $(p 7,13 8,13)" \
        -strip "$out/ic_list_device$suffix.png"
}
draw 1 ""
draw 2 "@2x"
