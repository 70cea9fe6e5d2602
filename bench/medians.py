#!/usr/bin/env python3
"""Prints each command's median from a hyperfine JSON export and its ratio to a baseline.

usage: medians.py RESULT.json BASELINE [FILES]
"""
import json
import sys

results = {r["command"]: r["median"] for r in json.load(open(sys.argv[1]))["results"]}
baseline = results[sys.argv[2]]
files = int(sys.argv[3]) if len(sys.argv) > 3 else 0
for name, median in results.items():
    per_file = f", {1000 * median / files:.2f} ms per file" if files else ""
    print(f"{name}: median {median:.3f} s{per_file}, ratio to {sys.argv[2]} {median / baseline:.2f}")
