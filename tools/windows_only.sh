#!/bin/sh
# What only the Windows game does, checked under wine: the player's folder for --dir=xdg, a folder
# written with backslashes, a print command run by cmd.exe (its printout byte for byte the native
# one's through cat), the Linux print queue refused with a word, and the console where no window
# can be opened (standard input read as keys).
#   tools/windows_only.sh WINDOWS_BUILD NATIVE_BUILD WORK_DIR
# WINEPREFIX must name a prepared prefix.
set -u
windows=$(realpath "$1") native=$(realpath "$2") work=$(realpath -m "$3")
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
: "${WINEPREFIX:?must name a prepared wine prefix (tools/windows.sh makes build-windows/wine)}"
rm -rf "$work"
mkdir -p "$work"
passed=0 failed=0
check() {  # WHAT CONDITION...
    what=$1
    shift
    if "$@"; then passed=$((passed + 1)); printf "ok: %s\n" "$what"; else failed=$((failed + 1)); printf "FAILED: %s\n" "$what"; fi
}
korvel() { "$wine" "$windows/korvel.exe" "$@" >"$work/stdout.txt" 2>"$work/stderr.txt"; }
printf 'key Enter\nkey Down\nshot moved.png\n' >"$work/move.script"
printf 'key Enter\nkey Down\nkey F4\nkey a\nkey Space\n' >"$work/print.script"
cd "$work" || exit 1

# --dir=xdg: %LOCALAPPDATA%\korvel, made when missing.
local_app_data=$("$wine" cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')
xdg=$("$wine" winepath -u "$local_app_data\\korvel" 2>/dev/null)
rm -rf "$xdg"
korvel --script=move.script --dir=xdg /B
check "--dir=xdg is %LOCALAPPDATA%\\korvel ($xdg)" test -f "$xdg/moved.png"

# A folder written with backslashes and a drive letter, made with the folders above it.
nested=$WINEPREFIX/drive_c/korvel-test
rm -rf "$nested"
korvel --script=move.script '--dir=C:\korvel-test\a\b' /B
check "--dir=C:\\korvel-test\\a\\b" test -f "$nested/a/b/moved.png"

# A print command: the same bytes as the native game's through cat.
korvel --script=print.script /B '--printer=|more > printed.txt'
(mkdir -p native && cd native && "$native/korvel" --script=../print.script /B '--printer=|cat > printed.txt' \
    >/dev/null 2>&1)
check "--printer=|COMMAND through cmd.exe prints what the native game prints" cmp printed.txt native/printed.txt

# The Linux print queue is said to be Linux's; the game goes on (the dialog says not ready).
korvel --script=print.script /B --printer=lp
check "--printer=lp says it is the Linux print queue" grep -q "Linux print queue" stderr.txt

# No display: the intro on standard output, the keys from standard input; Q leaves with exit code 1,
# as the native game does.
printf q | (unset DISPLAY; "$wine" "$windows/korvel.exe" >console.txt 2>console-errors.txt)
console_code=$?
printf q | (unset DISPLAY; "$native/korvel" >native-console.txt 2>native-console-errors.txt)
native_code=$?
check "without a display the console plays: exit $console_code as native $native_code" \
    test "$console_code" -eq "$native_code"
check "without a display the console shows what the native console shows" cmp console.txt native-console.txt

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
