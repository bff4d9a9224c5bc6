#!/usr/bin/env bash
# The map page's npm step builds from a fresh build folder with every generator
# CMake offers here (Unix Makefiles is CMake's default), and a second build has
# nothing left to do. npm and node are stand-ins that check where they run.
#   map_assets_generators.sh <source root>
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat > "$work/npm" <<'SH'
#!/bin/sh
# npm ci reads the lock file of the folder it runs in.
[ -f package-lock.json ] || { echo "npm: no package-lock.json in $(pwd)" >&2; exit 1; }
mkdir -p node_modules/leaflet
SH
cat > "$work/node" <<'SH'
#!/bin/sh
# node build_map_assets.js <node_modules> <js_gps>
[ -d "$2/leaflet" ] || { echo "node: no packages in $2" >&2; exit 1; }
mkdir -p "$3/base_map" "$3/leaflet" && echo '{}' > "$3/base_map/base_map.json" && echo '' > "$3/leaflet/leaflet.js"
SH
chmod +x "$work/npm" "$work/node"

generators=("Unix Makefiles")
command -v ninja >/dev/null && generators+=(Ninja)
for g in "${generators[@]}"; do
    b="$work/build-${g// /_}"
    cmake -S "$root/tests/widgets/map/map_assets_project" -B "$b" -G "$g" -DTD_SOURCE_ROOT="$root" \
        -DTD_FAKE_NPM="$work/npm" -DTD_FAKE_NODE="$work/node" >"$work/log" 2>&1 ||
        fail "$g: configure: $(cat "$work/log")"
    cmake --build "$b" >"$work/log" 2>&1 || fail "$g: build: $(cat "$work/log")"
    [ -f "$b/dist/js_gps/base_map/base_map.json" ] && [ -f "$b/dist/js_gps/leaflet/leaflet.js" ] ||
        fail "$g: the map files were not laid out"
    cmake --build "$b" >"$work/log" 2>&1 || fail "$g: second build: $(cat "$work/log")"
    ! grep -q "npm ci" "$work/log" || fail "$g: the second build ran npm again"
done
echo ok
