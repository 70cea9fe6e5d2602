#!/bin/sh
# The cost of a file in a batch: tembrix-cli encoding 2,000 two-second voice lines (WAV ->
# xwm, default jobs; one xwmaconv process per worker) next to one xwmaconv run over the same
# audio as one file. The wall clock of the batch gains from the cores; its CPU time against the
# one run's is the per-file cost.
# With BEFORE set to an earlier build's bin folder, its programs run in the same rounds. Each
# run's CPU time (user + system of all its processes) is taken by bench/lib/cpu-time.sh around it,
# so that the CPU times are medians like the wall clock's.
set -eu
cd "$(dirname "$0")/.."
bin=$(realpath "${BIN:-build/bin}")
cpu=$(realpath bench/lib/cpu-time.sh)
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
    set -- "$@" -n "$build batch" \
        "sh $cpu $work/$build/batch.cpu $work/$build/tembrix-cli wav-to-xwm $work/lines" \
        -n "$build one run" \
        "sh $cpu $work/$build/one.cpu $work/$build/xwmaconv $work/all.wav $work/all.xwm"
done
hyperfine -N --warmup 1 --runs "${RUNS:-5}" --export-json "$work/result.json" \
    --prepare "sh -c 'rm -f $work/lines/*.xwm $work/all.xwm'" "$@" >/dev/null
python3 - "$work" "$count" <<'PY'
import json, statistics, sys
work, count = sys.argv[1], int(sys.argv[2])
results = {r["command"]: r for r in json.load(open(f"{work}/result.json"))["results"]}
def cpu(build, what):
    # The warm-up run is the first line.
    return statistics.median(float(t) for t in open(f"{work}/{build}/{what}.cpu").read().split()[1:])
rows = {}
for build in ("after", "before"):
    batch, one = results.get(f"{build} batch"), results.get(f"{build} one run")
    if not (batch and one):
        continue
    rows[build] = (batch["median"], one["median"], cpu(build, "batch"), cpu(build, "one"))
    wall_b, wall_o, cpu_b, cpu_o = rows[build]
    print(f"{build} batch: wall {wall_b:.3f} s, CPU {cpu_b:.3f} s ({1000 * cpu_b / count:.2f} ms "
          f"per file); one run: wall {wall_o:.3f} s, CPU {cpu_o:.3f} s "
          f"({1000 * cpu_o / count:.2f} ms per line)")
for build, (wall_b, wall_o, cpu_b, cpu_o) in rows.items():
    print(f"{build}: batch / one run: wall {wall_b / wall_o:.2f}, CPU {cpu_b / cpu_o:.2f} (medians)")
PY
