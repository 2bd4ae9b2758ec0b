#!/bin/sh
# Makes the screenshots the AppStream metadata names, headless with scripts, as 640×480 PNGs:
#   tools/screenshots.sh [BUILD_DIR [OUT_DIR]]   (default build, BUILD_DIR/screenshots)
# dialog.png: the dialog that asks which item to use; things.png: the postwoman's street with money
# lying there to take; city-map.png: the viewer.
set -eu
build=$(cd "${1:-build}" && pwd)
out=${2:-$build/screenshots}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'key Enter\nkey O\nshot %s/dialog.png\n' "$out" >dialog
# To the postwoman (4 south, 2 east, 1 north), robbed with brute force (row 2), the money (row 7) dropped.
{
    printf 'key Enter\n'
    printf 'key %s\n' Down Down Down Down Right Right Up T Down Down Enter x P Down Down Down Down Down Down \
        Down Enter x
    printf 'shot %s/things.png\n' "$out"
} >things
printf 'key Enter\nshot %s/city-map.png\n' "$out" >map
"$build/korvel" --script=dialog /B >/dev/null
"$build/korvel" --script=things /B >/dev/null
"$build/citymap" --script=map >/dev/null
echo "$out/dialog.png $out/things.png $out/city-map.png"
