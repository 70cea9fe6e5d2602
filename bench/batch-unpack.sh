#!/bin/sh
# Batch unpack of 10,000 containers of 40 KiB, headless, next to xargs running the same tool
# with as many processes as cores; then peak memory for 1,000 and 10,000 files, and the most
# tool processes seen at once.
set -eu
cd "$(dirname "$0")/.."
bin=${BIN:-build/bin}
count=${COUNT:-10000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/big" "$work/small"
head -c 1024 /dev/urandom > "$work/one.lip"
head -c 39924 /dev/urandom > "$work/one.xwm"
"$bin/fuztool" -c "$work/one.fuz" "$work/one.lip" "$work/one.xwm"
seq 0 $((count - 1)) | xargs -P"$(nproc)" -I{} cp "$work/one.fuz" "$work/big/{}.fuz"
seq 0 999 | xargs -P"$(nproc)" -I{} cp "$work/one.fuz" "$work/small/{}.fuz"

hyperfine --warmup 1 --runs ${RUNS:-5} --export-json "$work/result.json" \
    -n batch "$bin/batch_driver 1000 $work/big" \
    -n xargs "find $work/big -name '*.fuz' -print0 | xargs -0 -P$(nproc) -n1 $bin/fuztool -e"
python3 bench/medians.py "$work/result.json" xargs "$count"

for size in small big; do
    rss=$(/usr/bin/time -f %M "$bin/batch_driver" 1000 "$work/$size" 2>&1 >/dev/null | tail -1)
    echo "peak RSS, $size folder: $rss KiB"
done

peak=0
"$bin/batch_driver" 1000 "$work/big" >/dev/null &
driver=$!
while kill -0 $driver 2>/dev/null; do
    n=$(pgrep -c -P $driver || true)
    [ "$n" -gt "$peak" ] && peak=$n
done
echo "most tool processes at once: $peak (cores: $(nproc))"
