#!/bin/sh
# One fuztool -e process per container, in sequence, over 2,000 containers of 40 KiB, next to
# starting /bin/true as often in the same way: the start-up cost a batch unpack pays per file.
# "fresh" unpacks into a folder without outputs (a first unpack); "overwrite" replaces earlier
# outputs, where ext4 flushes each new file as it is renamed over the old one.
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

clear="rm -f $work/c/*.lip $work/c/*.xwm"
hyperfine --warmup 1 --runs ${RUNS:-10} --export-json "$work/result.json" \
    --prepare "$clear" -n fresh "for f in $work/c/*.fuz; do $tool -e \$f; done" \
    --prepare true -n overwrite "for f in $work/c/*.fuz; do $tool -e \$f; done" \
    --prepare "$clear" -n true "for f in $work/c/*.fuz; do /bin/true -e \$f; done" >/dev/null

python3 bench/medians.py "$work/result.json" true "$count"
echo "peak RSS of one extract: $(/usr/bin/time -f %M "$tool" -e "$work/c/0.fuz" 2>&1 | tail -1) KiB"
