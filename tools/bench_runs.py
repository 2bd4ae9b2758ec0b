#!/usr/bin/env python3
"""Side-by-side runs for tools/bench.sh. CPU time is the whole process's, user and system, in
microseconds from wait4.

  bench_runs.py start N [--wall-goal=R] [--rss-goal-mib=M] [--goal-to=BASE:WALL:RSS] NAME=COMMAND...
        runs the commands in turn, N rounds; prints each one's median wall time, CPU time and peak RSS,
        and its ratios to each command whose name starts with "bare" or "empty"; with goals, whether
        each other command's wall ratio (to the first of those) and peak RSS meet them, and with
        --goal-to its wall and peak RSS ratios to BASE
  bench_runs.py moves N KORVEL DIR        the cost of one move headless: scripts of 1 000 and 11 000
                                          moves, the difference per move
  bench_runs.py window-moves N KORVEL DIR the CPU time of one move in a window (DISPLAY set): sessions
                                          of 20 and 220 moves typed with xdotool, the difference per move
  bench_runs.py transcript MOVES PAIRS KORVEL DIR
        the transcript's cost: a headless run of MOVES moves with --transcript against the same run
        without, PAIRS pairs in ABBA order; with valgrind, user-space instructions of 2 000 moves too
  bench_runs.py drawing BENCHMARKS        our rasteriser against SDL2's software renderer
"""
import csv
import io
import os
import shlex
import shutil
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


def start(rounds, args):
    goals = {}
    named = []
    for a in args:
        if a.startswith("--goal-to="):
            base, wall, rss = a.split("=", 1)[1].split(":")
            goals["to"] = (base, float(wall), float(rss))
        elif a.startswith("--") and "=" in a:
            key, value = a[2:].split("=", 1)
            goals[key] = float(value)
        else:
            named.append(a)
    names = [s.split("=", 1)[0] for s in named]
    commands = [shlex.split(s.split("=", 1)[1]) for s in named]
    for c in commands:  # warm the caches
        run_once(c)
    results = {n: [] for n in names}
    for _ in range(rounds):
        for n, c in zip(names, commands):
            results[n].append(run_once(c))
    med = {n: [statistics.median(r[i] for r in results[n]) for i in range(3)] for n in names}
    bases = [n for n in names if n.startswith(("bare", "empty"))]
    print(f"  {'':14} {'wall ms':>8} {'cpu ms':>8} {'peak RSS KiB':>13}" +
          "".join(f"   to {b}: wall, cpu, RSS" for b in bases))
    for n in names:
        w, c, m = med[n]
        ratios = "".join(f"   {w / med[b][0]:5.2f}× {c / med[b][1]:5.2f}× {m / med[b][2]:6.3f}×" +
                         " " * (len(b) - 4) for b in bases)
        print(f"  {n:14} {w * 1000:8.1f} {c * 1000:8.1f} {m:13.0f}{ratios}")
    for n in names:
        if n in bases:
            continue
        w, _, m = med[n]
        checks = []
        if "wall-goal" in goals:
            r = w / med[bases[0]][0]
            checks.append(f"wall {r:.2f}× {bases[0]} (goal ≤ {goals['wall-goal']:g}×: "
                          f"{'met' if r <= goals['wall-goal'] else 'MISSED'})")
        if "rss-goal-mib" in goals:
            mib = m / 1024
            checks.append(f"peak RSS {mib:.1f} MiB (goal ≤ {goals['rss-goal-mib']:g} MiB: "
                          f"{'met' if mib <= goals['rss-goal-mib'] else 'MISSED'})")
        if "to" in goals:
            base, wall_goal, rss_goal = goals["to"]
            rw, rm = w / med[base][0], m / med[base][2]
            checks.append(f"to {base}: wall {rw:.2f}× (goal ≤ {wall_goal:g}×: "
                          f"{'met' if rw <= wall_goal else 'MISSED'}), peak RSS {rm:.2f}× (goal ≤ {rss_goal:g}×: "
                          f"{'met' if rm <= rss_goal else 'MISSED'})")
        if checks:
            print(f"  {n}: " + "; ".join(checks))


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


def wait_for(path, text, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                if text in f.read():
                    return
        except FileNotFoundError:
            pass
        time.sleep(0.05)
    sys.exit(f"no {text!r} in {path} after {seconds} s")


def wait_quiet(path, seconds=0.5, limit=60):
    """Until the file has not grown for `seconds`: the game has taken every key typed."""
    deadline = time.monotonic() + limit
    size, since = -1, time.monotonic()
    while time.monotonic() < deadline:
        now = os.path.getsize(path)
        if now != size:
            size, since = now, time.monotonic()
        elif time.monotonic() - since >= seconds:
            return
        time.sleep(0.05)


def window_session(korvel, work, moves):
    """CPU seconds of a window session: the intro key, `moves` steps south and north, the quit."""
    transcript, out = os.path.join(work, "t.txt"), os.path.join(work, "out.txt")
    for f in (transcript, out):
        if os.path.exists(f):
            os.remove(f)
    with open(out, "wb") as o, open(os.devnull, "wb") as null:
        proc = subprocess.Popen([korvel, "--scale=1", f"--transcript={transcript}", "/B"],
                                stdout=o, stderr=null, cwd=work)
        win = subprocess.run(["timeout", "10", "xdotool", "search", "--sync", "--onlyvisible", "--class",
                              "^korvel$"], capture_output=True, text=True).stdout.split()[0]
        wait_for(out, "Stiskem klavesy Q", 10)
        subprocess.run(["xdotool", "key", "--window", win, "Return"], check=True)
        wait_for(transcript, '"16,5,1"', 10)
        # 40 ms between keys: each move is drawn and shown before the next comes, as in play.
        subprocess.run(["xdotool", "key", "--window", win, "--delay", "40"] + ["Down", "Up"] * (moves // 2),
                       check=True)
        wait_quiet(transcript)
        subprocess.run(["xdotool", "key", "--window", win, "F10"], check=True)
        wait_for(transcript, "Chce", 5)
        time.sleep(0.2)
        subprocess.run(["xdotool", "key", "--window", win, "a"], check=True)
        _, status, usage = os.wait4(proc.pid, 0)
    if os.waitstatus_to_exitcode(status) != 1:
        sys.exit(f"the window session ended with {os.waitstatus_to_exitcode(status)}")
    return usage.ru_utime + usage.ru_stime


def window_moves(rounds, korvel, work, label):
    os.makedirs(work, exist_ok=True)
    cpu = {n: statistics.median(window_session(korvel, work, n) for _ in range(rounds)) for n in (20, 220)}
    per_move = (cpu[220] - cpu[20]) / 200
    print(f"  {label}: CPU a move in a window {per_move * 1000:.2f} ms "
          f"(goal ≤ 3 ms: {'met' if per_move <= 0.003 else 'MISSED'})")


def timed(argv, cwd):
    """Wall and whole-process CPU seconds of a run (its output thrown away)."""
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        proc = subprocess.Popen(argv, stdout=null, stderr=null, cwd=cwd)
        _, _, usage = os.wait4(proc.pid, 0)
        return time.perf_counter() - start, usage.ru_utime + usage.ru_stime


def transcript(moves, pairs, korvel, work):
    os.makedirs(work, exist_ok=True)
    script = os.path.join(work, "moves.script")
    with open(script, "w") as f:
        f.write("key Enter\n" + "key Down\nkey Up\n" * (moves // 2))
    base = [korvel, f"--script={script}", "/B"]
    with_t = base + [f"--transcript={os.path.join(work, 't.txt')}"]
    runs = {"with": [], "without": []}
    for i in range(pairs):
        order = ("with", "without") if i % 2 == 0 else ("without", "with")
        for kind in order:
            runs[kind].append(timed(with_t if kind == "with" else base, work))
    wall = {k: statistics.median(r[0] for r in v) for k, v in runs.items()}
    cpu = {k: statistics.median(r[1] for r in v) for k, v in runs.items()}
    size = os.path.getsize(os.path.join(work, "t.txt"))
    print(f"  {moves:,} moves headless ({pairs} pairs, medians): without a transcript {wall['without']:.2f} s "
          f"wall, {cpu['without']:.2f} s CPU; with one ({size / 1e6:.0f} MB) {wall['with']:.2f} s wall, "
          f"{cpu['with']:.2f} s CPU")
    print(f"  the transcript's cost: CPU (user+system) +{(cpu['with'] / cpu['without'] - 1) * 100:.1f} %, "
          f"wall +{(wall['with'] / wall['without'] - 1) * 100:.1f} %")
    if shutil.which("valgrind"):
        small = os.path.join(work, "moves2000.script")
        with open(small, "w") as f:
            f.write("key Enter\n" + "key Down\nkey Up\n" * 1000)

        def instructions(extra):
            out = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", korvel,
                                  f"--script={small}", "/B"] + extra, capture_output=True, text=True,
                                 cwd=work).stderr
            return int([line for line in out.splitlines() if "Collected" in line][-1].split()[-1])

        a, b = instructions([f"--transcript={os.path.join(work, 't2.txt')}"]), instructions([])
        print(f"  user-space instructions, 2 000 moves: +{(a / b - 1) * 100:.1f} % with the transcript "
              f"({a:,} / {b:,}; the kernel's writes are not in them, they are in the CPU time above)")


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
    elif what == "window-moves":
        window_moves(int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5] if len(sys.argv) > 5 else "")
    elif what == "transcript":
        transcript(int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], sys.argv[5])
    elif what == "drawing":
        drawing(sys.argv[2])
    else:
        sys.exit(__doc__)
