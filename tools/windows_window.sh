#!/bin/sh
# The Windows game in a real window: under wine on a private Xvfb display, typed into with xdotool.
# The first screen is the native build's own (a headless shot of it is the reference), a key starts
# graphics, a move is made, F12 saves a screenshot into the game's folder, F4 prints the native
# printout's bytes to trasa.prn there, a second game on that
# folder is refused (exit 75), and Alt+F4 closes the window (asked first, as a close after moves is):
# exit code 0.
#   tools/windows_window.sh KORVEL.EXE NATIVE_KORVEL
# WINEPREFIX must name a prepared prefix. Exit 77 where Xvfb or xdotool is missing.
set -u
exe=$(realpath "${1:?path of korvel.exe}") native=$(realpath "${2:?path of the native korvel}")
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
: "${WINEPREFIX:?must name a prepared wine prefix (tools/windows.sh makes build-windows/wine)}"
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
# A wine server left from runs without a display would keep its desktop without one: it ends first.
"$wineserver" -w
here=$(cd "$(dirname "$0")/../tests/smoke" && pwd)
. "$here/xvfb_session.sh"
cd "$work_dir" || exit 1
mkdir reference game
printf 'shot intro.png\nkey q\n' >reference/intro.script
(cd reference && "$native" --script=intro.script >/dev/null 2>&1)
printf 'key Enter\nkey Down\nkey F4\nkey a\nkey Space\n' >reference/print.script
(cd reference && "$native" --script=print.script --printer=trasa.prn /B >/dev/null 2>&1)
"$wine" "$exe" --scale=1 --dir=game --transcript=t.txt /B >out.txt 2>err.txt &
game_pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Korvel$' | head -n 1)
[ -n "$win" ] || { echo "no window appeared"; cat err.txt; exit 1; }
fail=0
shown_as reference/intro.png || { echo "the first screen is not the native one"; fail=1; }
xdotool windowfocus --sync "$win" 2>/dev/null || true
after t.txt "mode graphics" xdotool key --window "$win" Return || fail=1
after t.txt '"16,6,1"' xdotool key --window "$win" Down || { echo "the move was not made"; fail=1; }
after out.txt "Screenshot saved" xdotool key --window "$win" F12 || { echo "F12 saved nothing"; fail=1; }
shot=$(ls game/korvel-*.png 2>/dev/null | head -n 1)
ihdr=$(od -An -tx1 -j16 -N10 "$shot" 2>/dev/null | tr -d ' \n')
[ "$ihdr" = "00000280000001e00803" ] || { echo "no 640x480 palette PNG in the game's folder: $shot"; fail=1; }
# F4: without the PDF renderer a window run prints the text page trasa.prn, and says where it went.
xdotool key --window "$win" F4
xdotool key --window "$win" a
after out.txt "Printout sent to" xdotool key --window "$win" space || { echo "F4 printed nothing"; fail=1; }
grep -q 'Printout sent to .*trasa\.prn' out.txt || { echo "the printout went elsewhere: $(cat out.txt)"; fail=1; }
cmp game/trasa.prn reference/trasa.prn || { echo "trasa.prn is not the native printout"; fail=1; }
# A second game on the folder the first one holds is refused: exit 75 and the message.
(cd game && "$wine" "$exe" --script=../reference/intro.script >../second.txt 2>&1)
second=$?
[ "$second" -eq 75 ] || { echo "a second game on the held folder: exit $second"; fail=1; }
grep -q "The game is already running in the folder" second.txt || { echo "no word of the held folder"; fail=1; }
# With moves no save keeps, a close asks first with the quit prompt; a second close ends at once.
after t.txt 'Ano / Ne' xdotool key --window "$win" alt+F4 || { echo "Alt+F4 did not ask"; fail=1; }
xdotool key --window "$win" alt+F4
ended_within 100 || { echo "a second Alt+F4 did not end the game"; exit 1; }
[ "$code" -eq 0 ] || { echo "exit code $code after the window's close"; fail=1; }
[ $fail -eq 0 ] && echo "window under wine: first screen as native, a move, F12, F4 to trasa.prn, a second game refused, closed (exit 0)"
exit $fail
