#!/bin/sh
# The cost of a file of its own: tembrix-cli encoding 2,000 two-second voice lines (WAV ->
# xwm, default jobs) next to one xwmaconv run over the same audio as one file. The wall clock
# of the batch gains from the cores; its CPU time against the one run's is the per-file cost.
# With BEFORE set to an earlier build's bin folder, its programs run in the same rounds.
set -eu
cd "$(dirname "$0")/.."
bin=$(realpath "${BIN:-build/bin}")
before=${BEFORE:+$(realpath "$BEFORE")}
count=${COUNT:-2000}
work=$(mktemp -d "${TMPDIR:-/tmp}/encode-batch-XXXXXX")
trap 'rm -rf "$work"' EXIT

mkdir "$work/lines"
i=0
while [ $i -lt 20 ]; do
    ffmpeg -v error -f lavfi -i "anoisesrc=d=2:c=pink:a=0.2:seed=$i" \
        -af "volume='0.5+0.5*sin(2*PI*3*t)':eval=frame" -ar 44100 -ac 1 "$work/seed$i.wav"
    i=$((i + 1))
done
seq 0 $((count - 1)) | xargs -P"$(nproc)" -I{} sh -c \
    'cp "$0/seed$(({} % 20)).wav" "$0/lines/{}.wav"' "$work"
sox $(i=0; while [ $i -lt "$count" ]; do echo "$work/seed$((i % 20)).wav"; i=$((i + 1)); done) \
    "$work/all.wav"

set --
for build in after ${before:+before}; do
    mkdir "$work/$build"
    from=$bin
    [ "$build" = before ] && from=$before
    cp "$from/tembrix-cli" "$from/xwmaconv" "$work/$build/"
    set -- "$@" -n "$build batch" "$work/$build/tembrix-cli wav-to-xwm $work/lines" \
        -n "$build one run" "$work/$build/xwmaconv $work/all.wav $work/all.xwm"
done
hyperfine -N --warmup 1 --runs "${RUNS:-5}" --export-json "$work/result.json" \
    --prepare "rm -f $work/lines/*.xwm $work/all.xwm" "$@" >/dev/null
python3 bench/medians.py "$work/result.json" "after one run" "$count"
python3 - "$work/result.json" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
cpu = lambda r: r["user"] + r["system"]
for build in ("after", "before"):
    batch, one = results.get(f"{build} batch"), results.get(f"{build} one run")
    if batch and one:
        print(f"{build}: batch / one run: wall {batch['median'] / one['median']:.2f}, "
              f"CPU {cpu(batch) / cpu(one):.2f}")
PY
