#!/usr/bin/python3
"""Start-up time and peak memory of the app.

- start-up: from the moment the process is started to the first frame the window renders
  (the render loop's first "frame rendered" line, stamped with the monotonic clock), with the
  start-up screen shown; run under a display (scripts/bench uses Xvfb);
- peak resident memory (VmHWM) of `show SCREEN` for every results screen, and of `show SCREEN
  --screenshot`, which puts the screen in a window and renders it;
- peak resident memory of the window on the start-up screen and main menu.
The screens read from a sample site served by a separate `serve-sample` process on loopback.
Usage: startup_memory.py APP [RUNS]
"""
import os
import re
import socket
import subprocess
import sys
import tempfile
import time


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def startup(app, settings):
    env = dict(os.environ,
               QT_MESSAGE_PATTERN="%{time boot} %{category} %{message}",
               QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true")
    env.pop("QT_QPA_PLATFORM", None)
    begin = time.monotonic()
    process = subprocess.Popen([app, "--settings", settings], env=env, stderr=subprocess.PIPE, text=True)
    seconds = None
    for line in process.stderr:
        if "frame rendered" in line:
            seconds = float(line.split()[0]) - begin
            break
    time.sleep(2.5)  # the start-up screen opens the main menu after 1.5 s
    peak = peak_kb(process.pid)
    process.kill()
    process.wait()
    return seconds, peak


def peak_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return None


def show_peak(app, arguments):
    result = subprocess.run(["/usr/bin/time", "-f", "%M", app, "show", *arguments],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=120)
    return int(result.stderr.strip().splitlines()[-1])


def main():
    app = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    with tempfile.TemporaryDirectory() as directory:
        settings = os.path.join(directory, "settings.ini")
        times, peaks = [], []
        for _ in range(runs):
            seconds, peak = startup(app, settings)
            times.append(seconds * 1000)
            peaks.append(peak)
        times.sort()
        print(f"start-up to first frame: min {times[0]:.0f} ms, median {times[len(times) // 2]:.0f} ms over {runs} runs")
        print(f"window, start-up screen then main menu: peak {max(peaks) / 1024:.1f} MB")

        port = free_port()
        site = subprocess.Popen([app, "serve-sample", "--port", str(port)], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        base = f"http://127.0.0.1:{port}"
        screens = subprocess.run([app, "--list-screens"], capture_output=True, text=True).stdout.split()
        print(f"{'screen':22} {'show MB':>9} {'in a window MB':>15}")
        for screen in screens:
            common = [screen, "--florida-url", base, "--illinois-url", base, "--settings", settings]
            plain = show_peak(app, common)
            shot = show_peak(app, common + ["--screenshot", os.path.join(directory, "shot.png")])
            print(f"{screen:22} {plain / 1024:9.1f} {shot / 1024:15.1f}")
        site.kill()
        site.wait()


if __name__ == "__main__":
    main()
