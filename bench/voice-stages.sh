#!/bin/sh
# Where a voice line's time goes inside one tool process: 300 of the two-second lines of
# bench/voice-options.sh through one xwmaconv that takes one file's arguments after another, as
# a batch worker's does, once per set of voice options, and the decoding of such a line. Each
# set's CPU time a line, next to no options and next to Even loudness alone: what each option
# adds once process start-up and the batch run are out of the picture.
set -eu
cd "$(dirname "$0")/.."
bin=$(realpath "${BIN:-build/bin}")
count=${COUNT:-300}
work=$(mktemp -d "${TMPDIR:-/tmp}/voice-stages-XXXXXX")
trap 'rm -rf "$work"' EXIT

sh bench/lib/voice-line.sh "$work"
"$bin/xwmaconv" "$work/line.wav" "$work/line.xwm" >/dev/null
mkdir "$work/out"

# lists <name> <input> <output extension> [option...]: the framed argument lists of $count files.
lists() {
    python3 - "$work" "$count" "$@" <<'PY'
import sys
work, count, name, source, extension, *options = sys.argv[1:]
with open(f"{work}/{name}.lists", "wb") as lists:
    for i in range(int(count)):
        arguments = options + [f"{work}/{source}", f"{work}/out/{i}.{extension}"]
        lists.write(f"{len(arguments)}\n".encode())
        for argument in arguments:
            lists.write(f"{len(argument.encode())}\n".encode() + argument.encode())
PY
}
lists none line.wav xwm
lists denoise line.wav xwm --denoise
lists trim line.wav xwm --trim 0.25
lists trim-denoise line.wav xwm --trim 0.25 --denoise
lists loudness line.wav xwm -n -16
lists loudness-limit line.wav xwm -n -16 --limit
lists all-three line.wav xwm -n -16 --limit --trim 0.25 --denoise
lists decode line.xwm wav

set --
for name in none denoise trim trim-denoise loudness loudness-limit all-three decode; do
    set -- "$@" -n "$name" "$bin/xwmaconv --argument-lists END < $work/$name.lists"
done
echo "== $count two-second voice lines through one xwmaconv process"
hyperfine --warmup 1 --runs "${RUNS:-5}" --export-json "$work/stages.json" "$@" >/dev/null
python3 - "$work/stages.json" "$count" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
count = int(sys.argv[2])
per_line = {name: 1000 * (r["user"] + r["system"]) / count for name, r in results.items()}
for name, cpu in per_line.items():
    print(f"{name}: CPU {cpu:.2f} ms a line, {cpu / per_line['none']:.2f}x none, "
          f"{cpu / per_line['loudness']:.2f}x loudness alone")
PY
