#!/bin/sh
# Plants faults in the sources one at a time, one in each room, builds, runs the tests that should
# catch it and says whether they did; every file is put back from git after each fault. Run by hand
# from the top of a clean checkout (not part of the suite: each fault is a rebuild):
#   tests/mutation/plant_faults.sh [--whole-suite] [BUILD_DIR [NAME...]]
# BUILD_DIR (default build-mutation) is configured when it does not exist; NAMEs pick faults.
# --whole-suite runs every test but the browser's, the package's and the static analysis for each
# fault instead of the ones named for it.
set -u
whole=0
[ "${1:-}" = --whole-suite ] && { whole=1; shift; }
build=${1:-build-mutation}
[ $# -gt 0 ] && shift
root=$(git rev-parse --show-toplevel) || exit 1
cd "$root" || exit 1
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_WEB=OFF >/dev/null || exit 1
fi
log=$(mktemp) list=$(mktemp)
planted=""
# A fault never outlives the run, even one stopped halfway.
trap '[ -n "$planted" ] && git checkout -q -- "$planted"; rm -f "$log" "$list"' EXIT
trap 'exit 130' INT TERM

# name | room | file | sed expression | the tests (a ctest -R regex) that must catch it
faults() {
    cat <<'LIST'
place-loses-exit|world|src/world/place_rows.h|s/{{1, 2, 1}, yes, list<south, east, F>/{{1, 2, 1}, yes, list<south, F>/|^(ReferencePlaces|Walk)\.
button-wider|screen|src/screen/layout.h|s/{365, 100, 420, 125}, "Nahoru"_k/{365, 100, 421, 125}, "Nahoru"_k/|^Reference(Layout|Screen)\.
log-without-fsync|route|src/route/move_log.cpp|/if (const int err = f.sync())/d|^DiskSync\.
seven-hundred|platform/speech|src/platform/speech/spoken_forms.cpp|s/"sedm set"/"sedm sta"/|^SpokenForms\.
scale-refuses-16|platform/startup|src/platform/startup/options.cpp|s/parse_int(value, 1, 16, n)/parse_int(value, 1, 15, n)/|^OptionRanges\.
window-left-right-swapped|platform/window|src/platform/window/sdl_backend.cpp|s/case SDLK_LEFT: return kScanLeft;/case SDLK_LEFT: return kScanRight;/;s/case SDLK_RIGHT: return kScanRight;/case SDLK_RIGHT: return kScanLeft;/|^window_keys$
window-test-skips-left|tests/smoke|tests/smoke/window_keys.sh|/" Left$/d|^window_keys$
test-unregistered|tests|tests/CMakeLists.txt|/window_fatal_report/d|^tests_are_registered$
rat-word-moved|items|src/items/item_table.h|s/"krysu,"_k, 310, 445/"krysu,"_k, 300, 445/|^ReferenceItems\.
arrested-from-start|game|src/game/world_state.h|s/bool littering_arrest = false;/bool littering_arrest = true;/|^Walk\.
down-keeps-level|shell|src/shell/handler_table.h|s/if (r.step.z != kSameLevel) from.z/if (r.step.z > 0) from.z/|^(ReferencePlaces|Walk)\.
folder-never-synced|platform|src/platform/file_system.cpp|s/int err = ::fsync(fd) == 0 ? 0 : last_error();/int err = 0;/|^DiskSync\.
script-left-is-right|platform/script|src/platform/script/script.cpp|s/{"Left", kExtendedFlag + kScanLeft}/{"Left", kExtendedFlag + kScanRight}/|^Walk\.
map-square-without-top|citymap|src/citymap/map_drawing.cpp|s/if (cell_kind(x, y - 1) == kNoSquare) g.line(l, t, r, t);/if (cell_kind(x, y - 1) == kNoSquare) {}/|^(MapCells|MapDrawing|ViewerMap|Viewer)\.
LIST
}

faults >"$list"
printf '%-26s %-17s %s\n' fault room result
while IFS='|' read -r name room file expr regex; do
    if [ $# -gt 0 ]; then
        case " $* " in *" $name "*) ;; *) continue ;; esac
    fi
    git diff --quiet -- "$file" || { echo "$file has changes of its own: not touched"; exit 1; }
    planted=$file
    sed -i -e "$expr" "$file" 2>/dev/null
    if git diff --quiet -- "$file"; then
        result="not planted (the text is gone from $file)"
    elif ! cmake --build "$build" -j4 >"$log" 2>&1 </dev/null; then
        result="does not build"
    elif [ $whole -eq 1 ] && (cd "$build" && ctest -E '^(browser_|debian_package|static_analysis)' -j4 \
        --timeout 180 >"$log" 2>&1 </dev/null); then
        result="MISSED ($(sed -n 's/.*tests passed, //p' "$log"))"
    elif [ $whole -eq 0 ] && (cd "$build" && ctest -R "$regex" -j4 --timeout 180 --no-tests=error \
        >"$log" 2>&1 </dev/null); then
        result="MISSED ($(sed -n 's/.*tests passed, //p' "$log"))"
    elif grep -q "No tests were found" "$log"; then
        result="no test matches $regex"
    else
        failed=$(grep -c '^[[:space:]]*[0-9]* - .*(Failed\|Timeout)' "$log")
        first=$(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (.*/\1/p' "$log" | head -1)
        result="caught: $failed failed, $first"
    fi
    git checkout -q -- "$file"
    planted=""
    printf '%-26s %-17s %s\n' "$name" "$room" "$result"
done <"$list"
# The tree as it was, built again.
cmake --build "$build" -j4 >/dev/null 2>&1
