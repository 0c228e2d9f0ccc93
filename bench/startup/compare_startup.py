#!/usr/bin/env python3
"""Start-up of the editor against a bare Qt main window with a menu, process by process.

    bench/startup/compare_startup.py [--rounds N] [--probe build/bin/startup_probe]

Each round starts both programs once, in alternating order, under an X display (its own Xvfb
unless DISPLAY is set, so the windows are really mapped and painted). For each start it takes
the time from the process's start to the end of its first paint, as the probe reports it, and
the peak resident memory from the kernel. It prints the medians and the ratio per round."""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time


def run_once(probe, mode, env):
    proc = subprocess.Popen([probe, mode], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    _, status, usage = os.wait4(proc.pid, 0)
    out = proc.stdout.read().decode()
    proc.stdout.close()
    if os.waitstatus_to_exitcode(status) != 0 or "painted_ms=" not in out:
        sys.exit(f"{mode}: the probe failed ({out.strip()!r})")
    painted = float(out.split("painted_ms=")[1].split()[0])
    return painted, usage.ru_maxrss / 1024.0  # ms, MB


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=21)
    parser.add_argument("--probe", default=os.path.join(here, "..", "..", "build", "bin", "startup_probe"))
    args = parser.parse_args()

    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    xvfb = None
    if not env.get("DISPLAY"):
        if not shutil.which("Xvfb"):
            sys.exit("no DISPLAY and no Xvfb (apt-get install xvfb)")
        display = ":%d" % (200 + os.getpid() % 500)
        xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        env["DISPLAY"] = display
    try:
        for mode in ("bare", "editor"):  # warm the file cache once
            run_once(args.probe, mode, env)
        rows = []
        for r in range(args.rounds):
            order = ("editor", "bare") if r % 2 == 0 else ("bare", "editor")
            got = {mode: run_once(args.probe, mode, env) for mode in order}
            rows.append(got)
    finally:
        if xvfb:
            xvfb.terminate()

    med = lambda xs: statistics.median(xs)
    e_ms = [r["editor"][0] for r in rows]
    b_ms = [r["bare"][0] for r in rows]
    e_mb = [r["editor"][1] for r in rows]
    b_mb = [r["bare"][1] for r in rows]
    print(f"rounds: {args.rounds}")
    print(f"first paint, median: editor {med(e_ms):.1f} ms, bare Qt window {med(b_ms):.1f} ms, "
          f"ratio per round (median) {med([e / b for e, b in zip(e_ms, b_ms)]):.2f}")
    print(f"peak RSS, median:    editor {med(e_mb):.1f} MB, bare Qt window {med(b_mb):.1f} MB, "
          f"ratio per round (median) {med([e / b for e, b in zip(e_mb, b_mb)]):.2f}")


if __name__ == "__main__":
    main()
