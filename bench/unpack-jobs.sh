#!/bin/sh
# The CPU time of tembrix-cli unpacking 2,000 containers of 40 KiB at one job and at one job
# per core: what starting tools side by side adds to each. With BEFORE set to an earlier
# build's bin folder, its tembrix-cli runs in the same rounds. Each is measured unpacking afresh
# and again over its own outputs.
set -eu
cd "$(dirname "$0")/.."
bin=$(realpath "${BIN:-build/bin}")
cpu=$(realpath bench/lib/cpu-time.sh)
before=${BEFORE:+$(realpath "$BEFORE")}
count=${COUNT:-2000}
jobs=$(nproc)
work=$(mktemp -d "${TMPDIR:-/tmp}/unpack-jobs-XXXXXX")
trap 'rm -rf "$work"' EXIT

mkdir "$work/c"
head -c 1024 /dev/urandom > "$work/one.lip"
head -c 39924 /dev/urandom > "$work/one.xwm"
"$bin/fuztool" -c "$work/one.fuz" "$work/one.lip" "$work/one.xwm"
seq 0 $((count - 1)) | xargs -P"$jobs" -I{} cp "$work/one.fuz" "$work/c/{}.fuz"

for build in after ${before:+before}; do
    mkdir "$work/$build"
    from=$bin
    [ "$build" = before ] && from=$before
    cp "$from/tembrix-cli" "$work/$build/"
done

# runs <round>: the hyperfine arguments of every build and job count, each run's CPU time
# going to <work>/<round>-<build>-<jobs>.cpu.
runs() {
    for build in after ${before:+before}; do
        for j in 1 "$jobs"; do
            printf '%s\0' -n "$build -j $j" \
                "sh $cpu $work/$1-$build-$j.cpu $work/$build/tembrix-cli unpack $work/c -j $j"
        done
    done
}
# hyperfine -N runs --prepare without a shell too, so the glob needs one of its own.
runs fresh | xargs -0 hyperfine -N --warmup 1 --runs "${RUNS:-5}" \
    --prepare "sh -c 'rm -f $work/c/*.lip $work/c/*.xwm'" --export-json "$work/fresh.json" \
    >/dev/null
# A re-run finds every output there with the bytes it would write.
runs again | xargs -0 hyperfine -N --warmup 1 --runs "${RUNS:-5}" \
    --export-json "$work/again.json" >/dev/null
for round in fresh again; do
    echo "-- $round: unpacking $count containers $([ $round = again ] && echo 'whose outputs are there')"
    python3 - "$work" "$round" "$jobs" "$count" <<'PY'
import json, statistics, sys
work, round, jobs, count = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
results = {r["command"]: r for r in json.load(open(f"{work}/{round}.json"))["results"]}
def cpu(build, j):
    # The warm-up run is the first line.
    return statistics.median(
        float(t) for t in open(f"{work}/{round}-{build}-{j}.cpu").read().split()[1:])
for build in ("after", "before"):
    if f"{build} -j 1" not in results:
        continue
    for j in ("1", jobs):
        wall = results[f"{build} -j {j}"]["median"]
        print(f"{build} -j {j}: wall {wall:.3f} s, CPU {cpu(build, j):.3f} s "
              f"({1000 * cpu(build, j) / count:.2f} ms per file) (medians)")
    print(f"{build}: CPU at -j {jobs} / CPU at -j 1 = {cpu(build, jobs) / cpu(build, '1'):.2f}")
PY
done
