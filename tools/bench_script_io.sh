#!/bin/sh
# What a headless run's script and transcript cost, measured side by side:
#   - peak memory (RSS) of a run with a 200 000-line script, against a one-line script;
#   - the transcript's share of a headless run of 1000 moves: the run with --transcript against the
#     same run without, in alternating pairs (tools/bench_runs.py transcript).
# Usage: tools/bench_script_io.sh [BUILD_DIR] [PAIRS]   (default build, 21 pairs)
set -eu
tools=$(cd "$(dirname "$0")" && pwd)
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

# The transcript's cost, whole-process CPU time (user and system, from wait4) beside instructions.
python3 "$tools/bench_runs.py" transcript 1000 "$pairs" "$korvel" "$work"
