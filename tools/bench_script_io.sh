#!/bin/sh
# What a headless run's script and transcript cost, measured side by side:
#   - peak memory (RSS) of a run with a 200 000-line script, against a one-line script;
#   - the transcript's share of a headless run of 1000 moves: the run with --transcript against the
#     same run without, in alternating pairs, as the median of the CPU-time ratios.
# Usage: tools/bench_script_io.sh [BUILD_DIR] [PAIRS]   (default build, 21 pairs)
set -eu
build=$(cd "${1:-build}" && pwd)
pairs=${2:-21}
korvel="$build/korvel"
[ -x "$korvel" ] || { echo "no $korvel: build first"; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The long script: the intro key, then keys the start place does not answer, waits and pointer moves
# (without /M they only pass), 200 000 lines in all.
awk 'BEGIN {
    print "key Enter"
    split("wait 10|key z|mouse 300 200|wait 20|key y|click 100 100", kind, "|")
    for (i = 1; i < 200000; i++) print kind[(i - 1) % 6 + 1]
}' >long.script
printf 'key Enter\n' >short.script

peak_kib() {  # peak_kib SCRIPT ARGS...: the run's peak RSS in KiB
    script=$1
    shift
    /usr/bin/time -f '%M' -o rss.txt "$korvel" --script="$script" "$@" >/dev/null 2>&1 || true
    tail -n 1 rss.txt
}
short=$(peak_kib short.script /B)
long=$(peak_kib long.script /B)
echo "peak RSS, headless: one-line script $short KiB, 200 000-line script $long KiB" \
    "($(awk -v a="$long" -v b="$short" 'BEGIN { printf "%.1f", (a - b) * 1024 / 200000 }') bytes a line;" \
    "goal: at most 12288 KiB)"

# The transcript's cost.
awk 'BEGIN { print "key Enter"; for (i = 0; i < 500; i++) { print "key Down"; print "key Up" } }' >moves.script
cpu() {  # cpu ARGS...: user+system seconds of one run
    /usr/bin/time -f '%U %S' -o cpu.txt "$korvel" --script=moves.script /B "$@" >/dev/null 2>&1 || true
    tail -n 1 cpu.txt | awk '{ print $1 + $2 }'
}
cpu >/dev/null  # warm-up
: >ratios.txt
i=0
while [ "$i" -lt "$pairs" ]; do
    # ABBA order: neither run is always the first of its pair
    if [ $((i % 2)) -eq 0 ]; then
        with=$(cpu --transcript=t.txt)
        without=$(cpu)
    else
        without=$(cpu)
        with=$(cpu --transcript=t.txt)
    fi
    awk -v a="$with" -v b="$without" 'BEGIN { if (b > 0) printf "%.4f\n", a / b }' >>ratios.txt
    i=$((i + 1))
done
median=$(sort -n ratios.txt | awk '{ r[NR] = $1 } END { print (NR % 2) ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2 }')
echo "transcript, 1000 moves headless: with/without CPU time, median of $pairs pairs: $median" \
    "($(wc -l <t.txt) lines; goal: at most 1.02)"

# On a shared machine CPU times drift; instruction counts do not (user space only: the kernel's share,
# one write a flush, is not in them).
if command -v valgrind >/dev/null 2>&1; then
    head -n 201 moves.script >moves200.script
    instructions() {
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$korvel" --script=moves200.script /B "$@" \
            2>&1 >/dev/null | awk '/Collected/ { print $NF }'
    }
    with=$(instructions --transcript=t.txt)
    without=$(instructions)
    echo "transcript, 200 moves headless: with/without user instructions: " \
        "$(awk -v a="$with" -v b="$without" 'BEGIN { printf "%.4f", a / b }') ($with / $without)"
fi
