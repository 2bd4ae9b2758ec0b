#!/bin/sh
# Plays the same scripts with the native programs and with the Windows ones under wine, each in a
# fresh folder, and compares what they leave byte for byte: every shot, the transcript, the move log,
# saves and printouts, the speech's WAV, standard output and error, and the exit code.
#   tools/windows_compare.sh NATIVE_BUILD WINDOWS_BUILD WORK_DIR
# WINEPREFIX must name a prepared prefix. Each folder holds the sound set its own build made (so the
# two sets are compared too). What differs by nature is made alike before the comparison: a full path
# in a notice (Z:\work\...\name against /work/.../name) and the build line of --version; and the
# game's empty lock file .korvel.lock is there on Windows alone (elsewhere the folder itself is locked).
set -eu
native=$(realpath "$1") windows=$(realpath "$2") work=$(realpath -m "$3")
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
: "${WINEPREFIX:?must name a prepared wine prefix (tools/windows.sh makes build-windows/wine)}"
rm -rf "$work"
mkdir -p "$work"
failed=0 passed=0

# The walks of the game, from the start place after the intro key.
keys() { i=0; while [ "$i" -lt "${2:-1}" ]; do echo "key $1"; i=$((i + 1)); done; }
pick() { keys "$1"; keys Down "$2"; keys Enter; }
any() { keys x; }
winning_walk() {
    keys Enter
    echo "shot start.png"
    keys Down 4; keys Right 2; keys Up; pick T 2; any
    keys Down; keys Right 4; keys Up 6; pick T 2; keys p; any
    echo "shot flat.png"
    keys Down 6; keys Left 8; keys Down; pick O 0; any
    keys Up; keys Right 6; keys Down 3; keys Left; keys Down; pick O 7; any
    keys Up; keys Right 2; pick O 7; keys 2; any
    echo "shot kiosk.png"
    keys Left; keys Up 3; keys Left 4; keys Up 3; keys Right 2; pick T 9; any; pick V 3; any
    keys Left 2; keys Down; keys Left 2; pick O 3; keys 3; any
    keys Left 3; pick O 7; any
    keys Left; keys Up 2; keys Left 6; keys Up 3; keys Left 3; keys Down 2
    echo "shot well.png"
    pick O 10; any
    echo "shot won.png"
    keys Down; keys F1; keys Left
}
dialogs() {
    keys Enter; keys Down
    printf 'key F2\nkey a\ntype žluť\nkey Enter\n'
    echo "shot saved.png"
    keys Right
    printf 'key F2\nkey a\ntype POZ\nkey Enter\n'
    printf 'key F3\nkey a\ntype ŽLUŤ\nkey Enter\n'
    echo "shot loaded.png"
    printf 'key F3\nkey a\ntype poz\nkey Enter\n'
    printf 'key F3\nkey a\ntype chybí\nkey Enter\n'
    echo "shot missing.png"
    keys Esc
    printf 'key F4\nkey a\nkey Space\n'
    echo "shot printed.png"
    keys F1
    echo "shot hint.png"
    keys x
    keys F10
    echo "shot quit.png"
    keys a
}
first_screen() { keys Enter; echo "shot first.png"; keys Down; echo "shot moved.png"; }
spoken() { keys Enter; keys Down; keys F6; keys F7; keys Right; keys F8; }
viewer() { keys Enter; echo "shot map.png"; keys x; }

# One case: NAME PROGRAM SCRIPT-FUNCTION ARGUMENTS...
case_run() {
    name=$1 program=$2 script=$3
    shift 3
    for side in native windows; do
        dir=$work/$name/$side
        mkdir -p "$dir"
        "$script" >"$dir/test.script"
        if [ "$side" = native ]; then cp "$native/sounds/"* "$dir/"; else cp "$windows/sounds/"* "$dir/"; fi
        if [ "$side" = native ]; then
            (cd "$dir" && "$native/$program" --script=test.script --transcript=transcript.txt "$@" \
                >stdout.txt 2>stderr.txt; echo "$?" >exit-code.txt) || true
        else
            (cd "$dir" && "$wine" "$windows/$program.exe" --script=test.script --transcript=transcript.txt \
                "$@" >stdout.txt 2>stderr.txt; echo "$?" >exit-code.txt) || true
        fi
    done
    compare "$name"
}
# The options alone, without a script: NAME PROGRAM ARGUMENTS...
option_run() {
    name=$1 program=$2
    shift 2
    for side in native windows; do
        dir=$work/$name/$side
        mkdir -p "$dir"
        if [ "$side" = native ]; then
            (cd "$dir" && "$native/$program" "$@" >stdout.txt 2>stderr.txt; echo "$?" >exit-code.txt) || true
        else
            (cd "$dir" && "$wine" "$windows/$program.exe" "$@" >stdout.txt 2>stderr.txt
                echo "$?" >exit-code.txt) || true
        fi
    done
    compare "$name"
}
compare() {
    n=$work/$1/native w=$work/$1/windows
    # A notice with a full path names the folder in the system's own way: Z:\work\...\name against
    # /work/.../name.
    for f in stdout.txt stderr.txt; do
        sed -i "s#Z:$(echo "$w" | sed 's#/#\\\\\\\\#g')\\\\#$w/#g; s#$w/#FOLDER/#g" "$w/$f"
        sed -i "s#$n/#FOLDER/#g" "$n/$f"
        sed -i 's#^Build: .*#Build: (the build)#' "$n/$f" "$w/$f"
    done
    [ -e "$n/.korvel.lock" ] || [ -s "$w/.korvel.lock" ] || rm -f "$w/.korvel.lock"
    files=$( (cd "$n" && ls -A; cd "$w" && ls -A) | sort -u | tr '\n' ' ')
    bad=""
    for f in $files; do
        cmp -s "$n/$f" "$w/$f" || bad="$bad $f"
    done
    if [ -z "$bad" ]; then
        passed=$((passed + 1))
        echo "same: $1 ($(echo "$files" | wc -w) files: $files)"
    else
        failed=$((failed + 1))
        echo "DIFFERENT: $1:$bad"
        for f in $bad; do
            echo "--- $f"
            if [ -f "$n/$f" ] && [ -f "$w/$f" ]; then cmp "$n/$f" "$w/$f" || true; diff "$n/$f" "$w/$f" | head -10 || true
            else echo "only on one side"; fi
        done
    fi
}

case_run first_screen korvel first_screen
case_run winning_walk korvel winning_walk /B
case_run dialogs korvel dialogs /B --printer=trasa.txt
case_run english korvel winning_walk /B --lang=en
case_run speech korvel spoken /B --speech --speech-wav=speech.wav
case_run speech_english korvel spoken /B --speech --speech-wav=speech.wav --lang=en
case_run viewer citymap viewer
case_run viewer_english citymap viewer --lang=en
option_run help korvel --help
option_run version citymap --version
option_run unknown_option korvel --no-such-option
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
