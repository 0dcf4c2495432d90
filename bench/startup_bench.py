#!/usr/bin/python3
"""Start-up time of the program against a minimal Qt window with one
QOpenGLWidget, measured side by side in one run.

Each probe (bench/startup_*_probe.cpp) prints the monotonic clock when its
first frame reaches the screen; the time counted runs from just before the
process is started (fork and exec included) to that moment. The two probes
take turns, after a few unrecorded warm-up runs, so that both see the same
machine load and file cache; the ratio of their medians and of their best
runs is printed.

Usage: startup_bench.py BUILD_DIR [RUNS]
Run it under an X server (make bench uses xvfb-run).
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TARGET = 1.1
WARMUP = 3
TIMEOUT_S = 60


def one_run(program, home):
    env = dict(os.environ)
    env["HOME"] = home
    env.pop("XDG_CONFIG_HOME", None)
    env.pop("XDG_DATA_HOME", None)
    env.pop("QT_QPA_PLATFORM", None)  # the X display, as a user starts it
    start = time.monotonic_ns()
    proc = subprocess.run([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=TIMEOUT_S, check=False)
    for line in proc.stdout.decode(errors="replace").splitlines():
        parts = line.split()
        if len(parts) >= 3 and parts[0] == "first-frame":
            return (int(parts[1]) - start) / 1e6, parts[2]
    raise RuntimeError("%s showed no frame (exit %d): %s"
                       % (program, proc.returncode, proc.stderr.decode(errors="replace")[-2000:]))


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    if not os.environ.get("DISPLAY"):
        print("startup_bench: no X display (run it under xvfb-run)", file=sys.stderr)
        return 2
    programs = {
        "baseline": os.path.join(build, "bench", "startup_baseline_probe"),
        "quenlar": os.path.join(build, "bench", "startup_app_probe"),
    }
    times = {name: [] for name in programs}
    how = {}
    home = tempfile.mkdtemp(prefix="quenlar-startup-")
    try:
        for i in range(WARMUP + runs):
            # Alternate which one goes first, so neither always follows the other.
            order = list(programs) if i % 2 == 0 else list(reversed(programs))
            for name in order:
                ms, seen = one_run(programs[name], home)
                how[name] = seen
                if i >= WARMUP:
                    times[name].append(ms)
    finally:
        shutil.rmtree(home, ignore_errors=True)

    print("Start-up to the first painted window, %d runs each (ms):" % runs)
    print("%-10s %8s %8s %8s  %s" % ("", "median", "best", "worst", "frame seen by"))
    for name, t in times.items():
        print("%-10s %8.1f %8.1f %8.1f  %s" % (name, statistics.median(t), min(t), max(t), how[name]))
    median_ratio = statistics.median(times["quenlar"]) / statistics.median(times["baseline"])
    best_ratio = min(times["quenlar"]) / min(times["baseline"])
    print("quenlar / baseline: median %.2fx, best %.2fx (target at most %.2fx)"
          % (median_ratio, best_ratio, TARGET))
    if how["quenlar"] != "swap":
        print("note: the program drew no OpenGL frame (3D view not in use)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
