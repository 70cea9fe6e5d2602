#!/bin/sh
# Decoding 200 xWMA files one process per file, as the batch command does: xwmaconv next to
# the ffmpeg command line doing the same work. Goal: xwmaconv at most 0.8x ffmpeg's time.
set -eu
cd "$(dirname "$0")/.."
bin=${BIN:-build/bin}
sample=${TEMBRIX_TESTDATA_DIR:-../shared/testdata}/xwma/Alarm01_xwma.wav
count=${COUNT:-200}
if [ ! -f "$sample" ]; then
    echo "xwma-decode: sample $sample not found, skipped"
    exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/in" "$work/out"
for i in $(seq 1 "$count"); do cp "$sample" "$work/in/$i.xwm"; done
cat > "$work/xwmaconv.sh" <<SCRIPT
for f in $work/in/*.xwm; do
    n=\${f##*/}
    "$bin/xwmaconv" -b 32000 "\$f" "$work/out/\${n%.xwm}.wav"
done
SCRIPT
cat > "$work/ffmpeg.sh" <<SCRIPT
for f in $work/in/*.xwm; do
    n=\${f##*/}
    ffmpeg -v error -i "\$f" "$work/out/\${n%.xwm}.wav"
done
SCRIPT

hyperfine --warmup 1 --runs "${RUNS:-10}" --prepare "rm -f $work/out/*.wav" \
    --export-json "$work/result.json" \
    -n xwmaconv "sh $work/xwmaconv.sh" \
    -n ffmpeg "sh $work/ffmpeg.sh"
python3 - "$work/result.json" "$count" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
count = int(sys.argv[2])
for name in ("xwmaconv", "ffmpeg"):
    median = results[name]["median"]
    print(f"{name}: median {median:.3f} s for {count} files, {1000 * median / count:.2f} ms per file")
ratio = results["xwmaconv"]["median"] / results["ffmpeg"]["median"]
print(f"ratio xwmaconv / ffmpeg: {ratio:.2f} (goal <= 0.80)")
PY
