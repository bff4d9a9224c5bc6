#!/usr/bin/env bash
# Makes the default alert sounds of the connection panel (resource/sound/):
# a rising two-tone chime when a device connects, a falling one when it goes.
# Short 16-bit mono WAV files; run again after changing the tones.
set -euo pipefail
out=$(cd "$(dirname "$0")/../../../resource/sound" && pwd)
tone() { # tone <file> <frequency> <seconds>
    sox -n -r 22050 -c 1 -b 16 "$1" synth "$3" sine "$2" fade q 0.01 "$3" 0.06 vol 0.5
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
tone "$tmp/low.wav" 660 0.14
tone "$tmp/high.wav" 990 0.20
sox "$tmp/low.wav" "$tmp/high.wav" "$out/device_connect.wav"
sox "$tmp/high.wav" "$tmp/low.wav" "$out/device_disconnect.wav"
