#!/bin/sh
# Makes the screenshots the AppStream metadata names, headless with scripts, as 640×480 PNGs:
#   tools/screenshots.sh [BUILD_DIR [OUT_DIR]]   (default build, BUILD_DIR/screenshots)
# start.png: the first place of a new game; ranch.png: the ranch front; city-map.png: the viewer.
set -eu
build=$(cd "${1:-build}" && pwd)
out=${2:-$build/screenshots}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'key Enter\nshot %s/start.png\n' "$out" >start
printf ' 6 5 1\r\n' >ranch
printf 'key Enter\nkey F3\nkey a\ntype ranch\nkey Enter\nshot %s/ranch.png\n' "$out" >load
printf 'key Enter\nshot %s/city-map.png\n' "$out" >map
"$build/korvel" --script=start /B >/dev/null
"$build/korvel" --script=load /B >/dev/null
"$build/citymap" --script=map >/dev/null
echo "$out/start.png $out/ranch.png $out/city-map.png"
