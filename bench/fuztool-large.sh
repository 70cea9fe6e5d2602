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

median() {
    tr -d '\n ' < "$work/result.json" | sed 's/"command":/\n&/g' | grep "\"command\":\"$1\"" |
        sed 's/.*"median":\([0-9.e-]*\).*/\1/'
}
cp_median=$(median cp)
for name in extract create cp; do
    m=$(median $name)
    awk -v n="$name" -v m="$m" -v c="$cp_median" \
        'BEGIN { printf "%s: median %.1f ms, ratio to cp %.2f\n", n, m * 1000, m / c }'
done

rss() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
echo "peak RSS: extract $(rss "$tool" -e "$work/big.fuz") KiB," \
    "create $(rss "$tool" -c "$work/made.fuz" "$work/in.lip" "$work/in.xwm") KiB," \
    "cp $(rss cp "$work/big.fuz" "$work/copy.fuz") KiB"
