#!/bin/sh
# One fuztool -e process per container, in sequence, over 2,000 containers of 40 KiB, next to
# starting /bin/true as often in the same way: the start-up cost a batch unpack pays per file.
set -eu
cd "$(dirname "$0")/.."
tool=$(realpath "${BIN:-build/bin}/fuztool")
count=${COUNT:-2000}
work=$(mktemp -d "${TMPDIR:-/tmp}/fuztool-startup-XXXXXX")
trap 'rm -rf "$work"' EXIT

head -c 1024 /dev/urandom > "$work/one.lip"
head -c 39924 /dev/urandom > "$work/one.xwm"
"$tool" -c "$work/one.fuz" "$work/one.lip" "$work/one.xwm"
mkdir "$work/c"
i=0
while [ $i -lt "$count" ]; do cp "$work/one.fuz" "$work/c/$i.fuz"; i=$((i + 1)); done

hyperfine --warmup 1 --runs ${RUNS:-10} --export-json "$work/result.json" \
    -n fuztool "for f in $work/c/*.fuz; do $tool -e \$f; done" \
    -n true "for f in $work/c/*.fuz; do /bin/true -e \$f; done" >/dev/null

median() {
    tr -d '\n ' < "$work/result.json" | sed 's/"command":/\n&/g' | grep "\"command\":\"$1\"" |
        sed 's/.*"median":\([0-9.e-]*\).*/\1/'
}
tool_median=$(median fuztool)
true_median=$(median true)
awk -v n="$count" -v t="$tool_median" -v u="$true_median" 'BEGIN {
    printf "fuztool -e x%d: median %.0f ms\n/bin/true x%d: median %.0f ms\nratio: %.2f\n",
        n, t * 1000, n, u * 1000, t / u
}'
echo "peak RSS of one extract: $(/usr/bin/time -f %M "$tool" -e "$work/c/0.fuz" 2>&1 | tail -1) KiB"
