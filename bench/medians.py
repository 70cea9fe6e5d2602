#!/usr/bin/env python3
"""Prints each command's median from a hyperfine JSON export and its ratio to a baseline, with
the mean CPU time (user + system), which a loaded machine disturbs less than the wall clock.

usage: medians.py RESULT.json BASELINE [FILES]
"""
import json
import sys

results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
baseline = results[sys.argv[2]]["median"]
files = int(sys.argv[3]) if len(sys.argv) > 3 else 0
for name, result in results.items():
    median = result["median"]
    cpu = result["user"] + result["system"]
    per_file = f", {1000 * median / files:.2f} ms per file" if files else ""
    cpu_per_file = f" ({1000 * cpu / files:.2f} ms per file)" if files else ""
    print(f"{name}: median {median:.3f} s{per_file}, ratio to {sys.argv[2]} "
          f"{median / baseline:.2f}; CPU {cpu:.3f} s{cpu_per_file}")
