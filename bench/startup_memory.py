#!/usr/bin/python3
"""Start-up time and peak memory of the app.

- start-up: from the moment the process is started to the first frame the window renders
  (the render loop's first "frame rendered" line, stamped with the monotonic clock), with the
  start-up screen shown; run under a display (scripts/bench uses Xvfb);
- peak resident memory (VmHWM) of `show SCREEN` for every results screen, and of `show SCREEN
  --screenshot`, which puts the screen in a window and renders it;
- peak resident memory of the window on the start-up screen and main menu;
- peak resident memory of the window with each results screen open: the window is started,
  the main menu reached, and the screen's tile chosen with the keyboard (Tab to the tile,
  Return) through xdotool; the peak is read once the screen's pages are read and drawn, both
  over the whole run and from the main menu on (the peak is reset there through
  /proc/PID/clear_refs); and the same with Qt Quick's software scene graph instead of OpenGL
  (under Xvfb, OpenGL is Mesa's software rasteriser, which holds much of the window's memory).
The screens read from a sample site served by a separate `serve-sample` process on loopback.
Usage: startup_memory.py APP [RUNS]
"""
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def startup(app, settings, backend=None):
    env = dict(os.environ,
               QT_MESSAGE_PATTERN="%{time boot} %{category} %{message}",
               QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true")
    env.pop("QT_QPA_PLATFORM", None)
    if backend:
        env["QT_QUICK_BACKEND"] = backend
        env.pop("QT_LOGGING_RULES")
    begin = time.monotonic()
    process = subprocess.Popen([app, "--settings", settings], env=env,
                               stderr=subprocess.DEVNULL if backend else subprocess.PIPE, text=True)
    seconds = None
    for line in process.stderr or []:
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


def write_settings(settings):
    # Neither the first-run notice nor the rating prompt stands over the menu.
    with open(settings, "w") as f:
        f.write("[General]\nFirstOpen=1\nRateUsState=1\n")


def window_screen(app, settings, base, tile, pages, url, backend=None):
    """Peaks (whole run, from the main menu on) in kB with the screen of menu tile @p tile open,
    once its @p pages pages are read; None when the screen did not read them in time or the
    tile opened another screen (its first request is not @p url)."""
    write_settings(settings)
    env = dict(os.environ, QT_LOGGING_RULES="lottery.http.debug=true")
    env.pop("QT_QPA_PLATFORM", None)
    if backend:
        env["QT_QUICK_BACKEND"] = backend
    with tempfile.TemporaryFile("w+") as err:
        process = subprocess.Popen([app, "--settings", settings, "--florida-url", base, "--illinois-url", base],
                                   env=env, stderr=err, stdout=subprocess.DEVNULL)
        try:
            window = None
            for _ in range(50):
                found = subprocess.run(["xdotool", "search", "--name", "Lottery Results"], capture_output=True,
                                       text=True).stdout.split()
                if found:
                    window = found[0]
                    break
                time.sleep(0.1)
            if window is None:
                return None
            time.sleep(2.5)  # the start-up screen opens the main menu after 1.5 s
            menu_peak = peak_kb(process.pid)
            with open(f"/proc/{process.pid}/clear_refs", "w") as clear:
                clear.write("5")
            subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
            subprocess.run(["xdotool", "key", "--delay", "50"] + ["Tab"] * (tile + 1) + ["Return"], check=True)
            deadline = time.monotonic() + 20
            while time.monotonic() < deadline:
                err.seek(0)
                if sum(1 for line in err if line.startswith("lottery.http: status")) >= pages:
                    break
                time.sleep(0.05)
            else:
                return None
            err.seek(0)
            if first_get(err.readlines()) != url:
                return None
            time.sleep(1.0)  # the labels written and drawn
            screen_peak = peak_kb(process.pid)
            return max(menu_peak, screen_peak), screen_peak
        finally:
            process.kill()
            process.wait()


def window_screen_tries(*arguments, tries=3):
    # A key press can be lost while the menu is still being made: try again.
    for _ in range(tries):
        peaks = window_screen(*arguments)
        if peaks:
            return peaks
    return None


def first_get(lines):
    return next((line.split()[2] for line in lines if line.startswith("lottery.http: GET")), None)


def show_peak(app, arguments, log=False):
    """Peak in kB of `show`, and with @p log the address of its first request."""
    env = dict(os.environ, QT_LOGGING_RULES="lottery.http.debug=true") if log else None
    result = subprocess.run(["/usr/bin/time", "-f", "%M", app, "show", *arguments], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=120)
    lines = result.stderr.strip().splitlines()
    return int(lines[-1]), first_get(lines)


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
        _, software = startup(app, settings, "software")
        print(f"the same with the software scene graph: peak {software / 1024:.1f} MB")

        port = free_port()
        site = subprocess.Popen([app, "serve-sample", "--port", str(port)], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        base = f"http://127.0.0.1:{port}"
        screens = subprocess.run([app, "--list-screens"], capture_output=True, text=True).stdout.split()
        print("peak MB: show; show --screenshot; the window with the screen open (whole run; from the main menu on;")
        print("whole run with the software scene graph, QT_QUICK_BACKEND=software, instead of OpenGL)")
        print(f"{'screen':22} {'show':>6} {'screenshot':>11} {'window':>7} {'from menu':>10} {'software':>9}")
        windows = shutil.which("xdotool") is not None
        for tile, screen in enumerate(screens):
            common = [screen, "--florida-url", base, "--illinois-url", base, "--settings", settings]
            plain, _ = show_peak(app, common)
            shot, _ = show_peak(app, common + ["--screenshot", os.path.join(directory, "shot.png")])
            window = "no xdotool"
            if windows:
                _, url = show_peak(app, common, log=True)
                # One page for the multi-state games, a game page and its range search for the others.
                pages = 1 if screen in ("PowerBall", "MegaMillionsResults") else 2
                gl = window_screen_tries(app, settings, base, tile, pages, url)
                software = window_screen_tries(app, settings, base, tile, pages, url, "software")
                window = f"{gl[0] / 1024:7.1f} {gl[1] / 1024:10.1f}" if gl else "not reached"
                window += f" {software[0] / 1024:9.1f}" if software else " not reached"
            print(f"{screen:22} {plain / 1024:6.1f} {shot / 1024:11.1f} {window}")
        site.kill()
        site.wait()


if __name__ == "__main__":
    main()
