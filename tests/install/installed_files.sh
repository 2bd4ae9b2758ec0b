#!/bin/sh
# What `cmake --install` puts beside the programs is valid for the desktop: both programs in games/,
# manual pages without a warning, menu entries that desktop-file-validate accepts, AppStream metadata
# without an error whose screenshots are the ones tools/screenshots.sh makes, the licence told alike
# everywhere, and the icon at every size. A second install over the first succeeds.
# Usage: installed_files.sh BUILD_DIR SOURCE_DIR
set -u
build=$1
source=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail=0
for pass in first second; do
    DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null || { echo "$pass install failed"; exit 1; }
done
usr=$root/usr
for p in korvel citymap; do [ -x "$usr/games/$p" ] || { echo "no $usr/games/$p"; fail=1; }; done

for page in korvel citymap; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man6/$page.6.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "man $page: $warnings"; fail=1; }
done

for entry in korvel citymap; do
    grep -qx 'Terminal=false' "$usr/share/applications/$entry.desktop" || { echo "$entry opens a terminal"; fail=1; }
    exec_line=$(grep -m1 '^Exec=' "$usr/share/applications/$entry.desktop")
    case "$entry" in  # the game keeps its files in the player's data folder, never where a menu starts it
    korvel) [ "$exec_line" = "Exec=korvel --dir=xdg" ] || { echo "korvel's menu entry: $exec_line"; fail=1; } ;;
    citymap) [ "$exec_line" = "Exec=citymap --dir=xdg" ] || { echo "citymap's menu entry: $exec_line"; fail=1; } ;;
    esac
    out=$(desktop-file-validate "$usr/share/applications/$entry.desktop" 2>&1) || fail=1
    [ -z "$out" ] || { echo "desktop-file-validate $entry: $out"; fail=1; }
done
# The game's entry offers it with the mouse and read aloud.
for action in "korvel --dir=xdg /M" "korvel --dir=xdg --speech"; do
    grep -qx "Exec=$action" "$usr/share/applications/korvel.desktop" || { echo "no menu action $action"; fail=1; }
done

metainfo=$(ls "$usr"/share/metainfo/*.metainfo.xml)
out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || { echo "appstreamcli: $out"; fail=1; }
# The licence is told alike in the copyright file (the first License: line, the whole package's),
# the metadata and --version: the code's and the texts' terms, as one SPDX expression.
licence=$(sed -n 's/^License: //p' "$usr/share/doc/korvel/copyright" | head -n 1)
case "$licence" in *MIT*LicenseRef-*) ;; *) echo "the copyright file's licence: '$licence'"; fail=1 ;; esac
told=$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' "$metainfo")
[ "$told" = "$licence" ] || { echo "AppStream's licence '$told', the copyright file's '$licence'"; fail=1; }
for p in korvel citymap; do
    told=$("$usr/games/$p" --version | sed -n 's/^Licence: //p')
    [ "$told" = "$licence" ] || { echo "$p --version: licence '$told', the copyright file's '$licence'"; fail=1; }
done
named=$(sed -n 's|.*<image>.*/\([^/]*\)</image>.*|\1|p' "$metainfo" | sort | tr '\n' ' ')
made=$(sh "$source/tools/screenshots.sh" "$build" "$root/shots" | tr ' ' '\n' | sed 's|.*/||' | sort | tr '\n' ' ')
[ -n "$named" ] && [ "$named" = "$made" ] || { echo "screenshots named: '$named', made: '$made'"; fail=1; }

for size in 16 32 48 64 128 256; do
    icon=$usr/share/icons/hicolor/${size}x${size}/apps/korvel.png
    # the PNG header's width and height, big-endian at bytes 16 and 20
    dims=$(od -An -tu1 -j16 -N8 "$icon" 2>/dev/null | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')
    [ "$dims" = "${size}x${size}" ] || { echo "icon $size: '$dims'"; fail=1; }
done
exit $fail
