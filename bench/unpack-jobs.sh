#!/bin/sh
# The CPU time of tembrix-cli unpacking 2,000 containers of 40 KiB at one job and at one job
# per core: what starting tools side by side adds to each. With BEFORE set to an earlier
# build's bin folder, its tembrix-cli runs in the same rounds. Each is measured unpacking afresh
# and again over its own outputs.
set -eu
cd "$(dirname "$0")/.."
bin=$(realpath "${BIN:-build/bin}")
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

set --
for build in after ${before:+before}; do
    for j in 1 "$jobs"; do
        set -- "$@" -n "$build -j $j" "$work/$build/tembrix-cli unpack $work/c -j $j"
    done
done
# hyperfine -N runs --prepare without a shell too, so the glob needs one of its own.
hyperfine -N --warmup 1 --runs "${RUNS:-5}" --prepare "sh -c 'rm -f $work/c/*.lip $work/c/*.xwm'" \
    --export-json "$work/fresh.json" "$@" >/dev/null
# A re-run finds every output there with the bytes it would write.
hyperfine -N --warmup 1 --runs "${RUNS:-5}" --export-json "$work/again.json" "$@" >/dev/null
for round in fresh again; do
    echo "-- $round: unpacking $count containers $([ $round = again ] && echo 'whose outputs are there')"
    python3 bench/medians.py "$work/$round.json" "after -j 1" "$count"
    python3 - "$work/$round.json" "$jobs" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
for build in ("after", "before"):
    one, many = (results.get(f"{build} -j {j}") for j in ("1", sys.argv[2]))
    if one and many:
        cpu = lambda r: r["user"] + r["system"]
        print(f"{build}: CPU at -j {sys.argv[2]} / CPU at -j 1 = {cpu(many) / cpu(one):.2f}")
PY
done
