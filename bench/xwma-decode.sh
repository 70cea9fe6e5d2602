#!/bin/sh
# Decoding 200 xWMA files one process per file, as the batch command does: xwmaconv next to
# the ffmpeg command line doing the same work (goal: xwmaconv at most 0.8x ffmpeg's time),
# and the XWM -> WAV batch run over the same folder with its pool.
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

hyperfine --warmup 1 --runs "${RUNS:-10}" --prepare "rm -f $work/out/*.wav $work/in/*.wav" \
    --export-json "$work/result.json" \
    -n xwmaconv "sh $work/xwmaconv.sh" \
    -n ffmpeg "sh $work/ffmpeg.sh" \
    -n batch "$bin/batch_driver 1001 $work/in"
python3 bench/medians.py "$work/result.json" ffmpeg "$count"
