#!/usr/bin/env python3
"""`jadual` beside a node script doing the same: a year of Kuala Lumpur's six
times printed as tab-separated lines (year.js). Each is started RUNS times,
alternating, each run from exec to its exit with its output read to the end;
printed: each one's median and range, the ratio of the medians, and the
quartiles of each pair of runs' own ratios (the machine's noise on it).

Usage: jadual_node.py JADUAL [RUNS]   (RUNS: 31 unless told; JADUAL_RUNS too)
Measures and never judges: exits 0 unless its arguments are wrong or node is
missing (then it says so and exits 0 too, so that ./dev bench goes on)."""
import os
import shutil
import subprocess
import sys
import tempfile
import time


def median(v):
    s = sorted(v)
    n = len(s)
    return s[n // 2] if n % 2 else (s[n // 2 - 1] + s[n // 2]) / 2


def quartiles(v):
    s = sorted(v)
    n = len(s)
    return s[(n + 3) // 4 - 1], s[(3 * n + 3) // 4 - 1]


def timed(argv, env):
    t0 = time.perf_counter()
    out = subprocess.run(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True).stdout
    return time.perf_counter() - t0, out


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    jadual = sys.argv[1]
    runs = int(sys.argv[2] if len(sys.argv) > 2 else os.environ.get("JADUAL_RUNS", "31"))
    node = shutil.which("node") or shutil.which("nodejs")
    if not node:
        print("jadual/node: node is not installed; no ratio")
        return 0
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "year.js")
    year = "2026"
    ours = [jadual, "--koordinat", "3:9,101:42", "--tahun", year, "--format", "tsv"]
    peer = [node, script, str(3 + 9 / 60), str(101 + 42 / 60), year]
    with tempfile.TemporaryDirectory() as home:
        # No settings file: both print for the place they are given.
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home, XDG_DATA_HOME=home, TZ="Asia/Kuala_Lumpur")
        a_lines = timed(ours, env)[1].count(b"\n")
        b_lines = timed(peer, env)[1].count(b"\n")
        a, b = [], []
        for _ in range(runs):
            a.append(timed(ours, env)[0])
            b.append(timed(peer, env)[0])
    pairs = [x / y for x, y in zip(a, b)]
    q1, q3 = quartiles(pairs)
    print(f"== jadual beside node: a year of six times as TSV ({a_lines} and {b_lines} lines), {runs} runs each")
    print(f"  jadual  {median(a) * 1e3:7.2f} ms  ({min(a) * 1e3:.2f} to {max(a) * 1e3:.2f})")
    print(f"  node    {median(b) * 1e3:7.2f} ms  ({min(b) * 1e3:.2f} to {max(b) * 1e3:.2f})")
    print(f"  jadual / node  {median(a) / median(b):.3f}  (pairs: median {median(pairs):.3f}, "
          f"quartiles {q1:.3f} to {q3:.3f})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
