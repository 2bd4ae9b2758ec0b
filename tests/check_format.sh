#!/bin/sh
# Every source is formatted by the checked-in .clang-format: one clang-format run over all of them, the
# badly formatted ones named. Skipped (77) where clang-format is missing.
set -u
root=${1:?usage: check_format.sh SOURCE_DIR}
cd "$root" || exit 1
command -v clang-format >/dev/null 2>&1 || { echo "clang-format not found"; exit 77; }
files=$(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h' 2>/dev/null ||
        find src tests tools -name '*.cpp' -o -name '*.h')
# A file listed by git but deleted in the work tree is not checked.
existing=$(for f in $files; do [ -f "$f" ] && echo "$f"; done)
[ -n "$existing" ] || { echo "no sources found"; exit 1; }
# shellcheck disable=SC2086 # one word per file
report=$(clang-format --dry-run -Werror $existing 2>&1) && exit 0
bad=$(printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
[ -n "$bad" ] || { printf '%s\n' "$report"; exit 1; }
for f in $bad; do echo "not formatted: $f (run: clang-format -i $f)"; done
exit 1
