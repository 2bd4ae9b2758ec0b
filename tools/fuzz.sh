#!/bin/sh
# Builds the libFuzzer harnesses (clang, KORVEL_FUZZ=ON) and runs each for SECONDS (default 30), a few
# at a time, starting from its seed corpus in tests/fuzz/corpus. New inputs go to the build directory,
# never into the checked-in corpus. Prints each fuzzer's runs and time; a crash is kept as a file and
# the command that replays it is printed. KORVEL_FUZZ_BUILD names the build directory (build-fuzz),
# KORVEL_FUZZ_JOBS how many run at once (4).
set -eu
seconds=${1:-30}
cd "$(dirname "$0")/.."
root=$(pwd)
build=${KORVEL_FUZZ_BUILD:-build-fuzz}
jobs=${KORVEL_FUZZ_JOBS:-4}
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DKORVEL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzzers
work="$root/$build/fuzz-runs"
mkdir -p "$work"
names=$(ls tests/fuzz/corpus)

run_one() {
    name=$1
    mkdir -p "$work/$name/corpus" "$work/$name/crashes"
    "$build/tests/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$work/$name/crashes/" "$work/$name/corpus" "$root/tests/fuzz/corpus/$name" \
        >"$work/$name/log" 2>&1
}

running=0
for name in $names; do
    ( if run_one "$name"; then echo ok >"$work/$name/status"; else echo failed >"$work/$name/status"; fi ) &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then wait; running=0; fi
done
wait

status=0
printf '%-18s %12s %8s %8s  %s\n' fuzzer executions seconds corpus result
for name in $names; do
    log="$work/$name/log"
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    time=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    files=$(ls "$work/$name/corpus" | wc -l)
    result=$(cat "$work/$name/status")
    printf '%-18s %12s %8s %8s  %s\n' "$name" "${execs:-?}" "$seconds" "$files" "$result (${time:-?} a second)"
    if [ "$result" != ok ]; then
        status=1
        tail -n 30 "$log"
        for crash in "$work/$name/crashes"/*; do
            [ -e "$crash" ] && echo "replay: $build/tests/fuzz/${name}_fuzz $crash"
        done
    fi
done
exit $status
