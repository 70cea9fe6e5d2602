#!/bin/sh
# Runs every benchmark: the Google Benchmark binaries, then the scripted ones.
set -eu
cd "$(dirname "$0")/.."
for b in build/bin/bench_*; do
    [ -x "$b" ] && "$b"
done
for s in bench/*.sh; do
    [ "$s" = bench/run-all.sh ] && continue
    echo "== $s"
    sh "$s"
done
