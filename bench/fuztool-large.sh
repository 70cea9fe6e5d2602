#!/bin/sh
# Extract and create of a 100 MiB container next to cp of the same bytes on the same disk:
# medians and ratios from one hyperfine run, then the peak memory of each.
set -eu
cd "$(dirname "$0")/.."
tool=${BIN:-build/bin}/fuztool
work=$(mktemp -d "${TMPDIR:-/tmp}/fuztool-large-XXXXXX")
trap 'rm -rf "$work"' EXIT

head -c 1048576 /dev/urandom > "$work/in.lip"
head -c 103809012 /dev/urandom > "$work/in.xwm"
"$tool" -c "$work/big.fuz" "$work/in.lip" "$work/in.xwm"

hyperfine -N --warmup 2 --runs ${RUNS:-20} --export-json "$work/result.json" \
    -n extract "$tool -e $work/big.fuz" \
    -n create "$tool -c $work/made.fuz $work/in.lip $work/in.xwm" \
    -n cp "cp $work/big.fuz $work/copy.fuz" >/dev/null

python3 bench/medians.py "$work/result.json" cp

rss() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
echo "peak RSS: extract $(rss "$tool" -e "$work/big.fuz") KiB," \
    "create $(rss "$tool" -c "$work/made.fuz" "$work/in.lip" "$work/in.xwm") KiB," \
    "cp $(rss cp "$work/big.fuz" "$work/copy.fuz") KiB"
