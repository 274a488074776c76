#!/usr/bin/python3
"""Table of the reading benchmarks: per screen, page and size the time, the bytes per second, the
ratio to one linear scan of the same page and the growth from the page at its size to ten times
it; then the lxml script's time on the Florida Lotto pages beside the screen's reading of them.
Usage: summarize.py BENCH.json [LXML.json]
"""
import json
import sys


def main():
    runs = json.load(open(sys.argv[1]))["benchmarks"]
    # With repetitions, take the medians; otherwise the single runs.
    medians = [r for r in runs if r.get("aggregate_name") == "median"]
    chosen = medians or [r for r in runs if r.get("run_type", "iteration") == "iteration"]
    ns = {}
    rate = {}
    size_kb = {}
    for r in chosen:
        name = r["run_name"] if "run_name" in r else r["name"]
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[r.get("time_unit", "ns")]
        ns[name] = r["cpu_time"] * scale
        rate[name] = r.get("bytes_per_second", 0)
        size_kb[name] = r.get("page_bytes", 0) / 1e3

    print(f"{'screen':20} {'page':7} {'size':>5} {'KB':>6} {'read us':>9} {'MB/s':>8} {'scan us':>8} {'read/scan':>9} {'x10/x1':>7}")
    worst_ratio = 0
    worst_growth = 0
    for name in ns:
        if not name.startswith("read/"):
            continue
        _, screen, page, size = name.split("/")
        scan = ns["scan/" + name[5:]]
        ratio = ns[name] / scan
        worst_ratio = max(worst_ratio, ratio)
        growth = ""
        if size == "x10":
            g = ns[name] / ns[f"read/{screen}/{page}/x1"]
            worst_growth = max(worst_growth, g)
            growth = f"{g:.1f}"
        print(f"{screen:20} {page:7} {size:>5} {size_kb[name]:6.0f} {ns[name] / 1e3:9.1f} {rate[name] / 1e6:8.0f} {scan / 1e3:8.1f} "
              f"{ratio:9.2f} {growth:>7}")
    print(f"worst read/scan: {worst_ratio:.2f}; worst growth at ten times the page: {worst_growth:.1f}")

    if len(sys.argv) > 2:
        for line in open(sys.argv[2]):
            lxml = json.loads(line)
            size = lxml["size"]
            ours = ns[f"read/Lotto/game/{size}"] + ns[f"read/Lotto/search/{size}"]
            print(f"Florida Lotto game + range-search page at {size}: lxml {lxml['mean_ns'] / 1e3:.0f} us, "
                  f"the screen's reading {ours / 1e3:.0f} us: {lxml['mean_ns'] / ours:.1f} times faster")


if __name__ == "__main__":
    main()
