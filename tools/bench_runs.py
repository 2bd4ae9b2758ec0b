#!/usr/bin/env python3
"""Side-by-side runs for tools/bench.sh.

  bench_runs.py start N NAME=COMMAND...   runs the commands in turn, N rounds; prints each one's median
                                          wall time, CPU time and peak RSS, and its ratios to each
                                          command whose name starts with "bare"
  bench_runs.py moves N KORVEL DIR        the cost of one move headless: scripts of 1 000 and 11 000
                                          moves, the difference per move
  bench_runs.py drawing BENCHMARKS        our rasteriser against SDL2's software renderer
"""
import csv
import io
import os
import shlex
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(argv, cwd=None):
    """Wall and CPU time of a run, and its peak RSS in KiB. The peak comes from GNU time: a child's
    maximum RSS starts at its parent's, and this interpreter is bigger than a small program."""
    with tempfile.NamedTemporaryFile("r") as peak, open(os.devnull, "wb") as null:
        start = time.perf_counter()
        proc = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", peak.name] + argv, stdout=null, cwd=cwd)
        _, status, usage = os.wait4(proc.pid, 0)
        wall = time.perf_counter() - start
        code = os.waitstatus_to_exitcode(status)
        if code != 0:
            sys.exit(f"{argv[0]} exited with {code}")
        return wall, usage.ru_utime + usage.ru_stime, int(peak.read().split()[-1])


def start(rounds, named):
    names = [s.split("=", 1)[0] for s in named]
    commands = [shlex.split(s.split("=", 1)[1]) for s in named]
    for c in commands:  # warm the caches
        run_once(c)
    results = {n: [] for n in names}
    for _ in range(rounds):
        for n, c in zip(names, commands):
            results[n].append(run_once(c))
    med = {n: [statistics.median(r[i] for r in results[n]) for i in range(3)] for n in names}
    bases = [n for n in names if n.startswith("bare")]
    print(f"  {'':10} {'wall ms':>8} {'cpu ms':>8} {'peak RSS KiB':>13}" +
          "".join(f"   to {b}: wall, cpu, RSS" for b in bases))
    for n in names:
        w, c, m = med[n]
        ratios = "".join(f"   {w / med[b][0]:5.2f}× {c / med[b][1]:5.2f}× {m / med[b][2]:6.3f}×" +
                         " " * (len(b) - 4) for b in bases)
        print(f"  {n:10} {w * 1000:8.1f} {c * 1000:8.1f} {m:13.0f}{ratios}")


def moves(rounds, korvel, work):
    os.makedirs(work, exist_ok=True)
    times = {}
    for n in (1000, 11000):
        path = os.path.join(work, f"moves{n}.txt")
        with open(path, "w") as f:
            f.write("key Enter\n" + "key Down\nkey Up\n" * (n // 2))
        times[n] = [run_once([korvel, f"--script={path}", "/B"], cwd=work)[0] for _ in range(rounds)]
    per_move = (statistics.median(times[11000]) - statistics.median(times[1000])) / 10000
    print(f"  one move headless: {per_move * 1000:.3f} ms (goal ≤ 0.15 ms)")


def drawing(benchmarks):
    out = subprocess.run([benchmarks, "--benchmark_filter=^(lines|circles|arcs|bars)_(ours|sdl)$",
                          "--benchmark_format=csv", "--benchmark_repetitions=5",
                          "--benchmark_report_aggregates_only=true"],
                         check=True, capture_output=True, text=True).stdout
    rows = csv.DictReader(io.StringIO(out[out.index("name,"):]))
    t = {r["name"].removesuffix("_median"): float(r["real_time"]) for r in rows if r["name"].endswith("_median")}
    goals = {"lines": 1.0, "circles": 1.0, "arcs": 1.0, "bars": 2.0}
    for shape, goal in goals.items():
        ours, sdl = t[f"{shape}_ours"], t[f"{shape}_sdl"]
        print(f"  {shape:8} ours {ours / 1e6:7.3f} ms, SDL {sdl / 1e6:7.3f} ms: "
              f"ours {sdl / ours:.2f}× as fast (goal ≥ {goal:g}×)")


if __name__ == "__main__":
    what = sys.argv[1]
    if what == "start":
        start(int(sys.argv[2]), sys.argv[3:])
    elif what == "moves":
        moves(int(sys.argv[2]), sys.argv[3], sys.argv[4])
    elif what == "drawing":
        drawing(sys.argv[2])
    else:
        sys.exit(__doc__)
