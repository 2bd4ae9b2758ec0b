#!/bin/sh
# Static analysis: clang-tidy with the checked-in .clang-tidy over every source of src/ that the build
# compiles (its compile_commands.json), several files at a time; any finding fails. Skipped (77) where
# clang-tidy is missing.
set -u
root=${1:?usage: check_static_analysis.sh SOURCE_DIR BUILD_DIR [JOBS]} build=${2:?} jobs=${3:-8}
runner=$(command -v run-clang-tidy-14 || command -v run-clang-tidy) || { echo "clang-tidy not found"; exit 77; }
tidy=$(command -v clang-tidy-14 || command -v clang-tidy) || { echo "clang-tidy not found"; exit 77; }
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json"; exit 1; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# The runner names each file it starts; the findings are the lines after them.
"$runner" -clang-tidy-binary "$tidy" -p "$build" -j "$jobs" -quiet "^$root/src/" >"$out" 2>/dev/null
status=$?
files=$(grep -c "^$tidy .*$root/src/" "$out")
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$out" | grep -c ': \(warning\|error\): ')
echo "clang-tidy: $files files of src/, $findings findings"
if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ] || [ "$files" -eq 0 ]; then
    sed 's/\x1b\[[0-9;]*m//g' "$out" | grep -v "^$tidy "
    exit 1
fi
