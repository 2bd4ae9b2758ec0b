#!/bin/sh
# The installed game plays the installed sound set: `cmake --install` into a temporary root, then the
# installed korvel, started in an empty folder, plays the birdsong on arrival at the ranch front. The
# same walk with the build's own korvel stays silent (it looks only in its folder), and so does the
# installed one beside a partial set of the player's own.
# Usage: installed_sounds.sh BUILD_DIR
set -u
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root/dest" cmake --install "$build" --prefix /usr >/dev/null || { echo "install failed"; exit 1; }
installed="$root/dest/usr/games/korvel"
[ -x "$installed" ] || { echo "no $installed"; exit 1; }

# The ranch front, loaded from a saved position.
printf ' 6 5 1\r\n' >"$root/ranch"
cat >"$root/walk" <<'END'
key Enter
key F3
key a
type ranch
key Enter
END

# Runs PROGRAM in a fresh folder holding FILES; prints the transcript's cue lines.
cues() {
    program=$1
    shift
    dir=$(mktemp -d "$root/run.XXXXXX")
    cp "$root/ranch" "$dir/"
    for f in "$@"; do : >"$dir/$f"; done
    (cd "$dir" && "$program" --script="$root/walk" --transcript=t.txt /B >/dev/null 2>&1)
    grep '^cue ' "$dir/t.txt"
}

fail=0
got=$(cues "$installed")
[ "$got" = "cue ptaci.wav" ] || { echo "installed, empty folder: '$got'"; fail=1; }
got=$(cues "$build/korvel")
[ -z "$got" ] || { echo "build's own program, empty folder: '$got'"; fail=1; }
got=$(cues "$installed" ptaci.wav)
[ -z "$got" ] || { echo "installed, a partial set of the player's own: '$got'"; fail=1; }
exit $fail
