#!/bin/sh
# Every source is formatted by the checked-in .clang-format.
# Skipped (77) where clang-format is missing.
set -u
root=${1:?usage: check_format.sh SOURCE_DIR}
cd "$root" || exit 1
command -v clang-format >/dev/null 2>&1 || { echo "clang-format not found"; exit 77; }
status=0
for f in $(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h' 2>/dev/null ||
           find src tests tools -name '*.cpp' -o -name '*.h'); do
    [ -f "$f" ] || continue
    if ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then
        echo "not formatted: $f (run: clang-format -i $f)"
        status=1
    fi
done
exit $status
