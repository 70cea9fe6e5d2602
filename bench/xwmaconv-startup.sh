#!/bin/sh
# What one xwmaconv process costs, next to starting /bin/true: the help text, decoding and
# encoding a 2 s voice line (goals: -h at most 1.5x /bin/true, the decode at most 3x). Then
# 2,000 such lines through the batch run, XWM -> WAV and WAV -> XWM, next to xargs running
# xwmaconv, and ffmpeg, with as many processes as cores (goal for XWM -> WAV: the batch run
# at most 0.25x ffmpeg and no slower than xargs with xwmaconv). Last, the same lines as MP3
# through audio -> .fuz next to WAV -> XWM (goal: at most 1.3x).
set -eu
cd "$(dirname "$0")/.."
bin=$(realpath "${BIN:-build/bin}")
tool=$bin/xwmaconv
count=${COUNT:-2000}
jobs=$(nproc)
alarm=${TEMBRIX_TESTDATA_DIR:-../shared/testdata}/xwma/Alarm01_xwma.wav
work=$(mktemp -d "${TMPDIR:-/tmp}/xwmaconv-startup-XXXXXX")
trap 'rm -rf "$work"' EXIT

espeak-ng -w "$work/voice.wav" "Stand aside, traveller. I have business in this hall."
sox "$work/voice.wav" -r 44100 "$work/line.wav" trim 0 2
"$tool" -b 32000 "$work/line.wav" "$work/line.xwm" >/dev/null

echo "== one process ($(soxi -d "$work/line.wav") voice line, 44100 Hz mono, 32000 bit/s)"
set -- -n decode "$tool -b 32000 $work/line.xwm $work/decoded.wav"
if [ -f "$alarm" ]; then
    cp "$alarm" "$work/alarm.xwm"
    set -- "$@" -n decode-alarm "$tool $work/alarm.xwm $work/alarm.wav"
else
    echo "alarm: sample $alarm not found, skipped"
fi
# Outputs are removed before each run: a rename over an earlier file makes ext4 flush it.
hyperfine -N --warmup 5 --runs "${RUNS_ONE:-100}" --export-json "$work/one.json" \
    --prepare "rm -f $work/decoded.wav $work/alarm.wav $work/encoded.xwm" \
    -n true "/bin/true" \
    -n help "$tool -h" \
    "$@" \
    -n encode "$tool -b 32000 $work/line.wav $work/encoded.xwm" >/dev/null
python3 bench/medians.py "$work/one.json" true 1

mkdir "$work/xwm" "$work/wav"
seq 1 "$count" | xargs -P"$jobs" -I{} cp "$work/line.xwm" "$work/xwm/{}.xwm"
seq 1 "$count" | xargs -P"$jobs" -I{} cp "$work/line.wav" "$work/wav/{}.wav"
each="-print0 | xargs -0 -P$jobs"

echo "== $count voice lines XWM -> WAV, $jobs at once"
hyperfine --runs "${RUNS:-3}" --export-json "$work/decode.json" \
    --prepare "find $work/xwm -name '*.wav' -delete" \
    -n batch "$bin/batch_driver 1001 $work/xwm" \
    -n xargs-xwmaconv "find $work/xwm -name '*.xwm' $each -n1 $tool -b 32000" \
    -n xargs-ffmpeg "find $work/xwm -name '*.xwm' $each -I{} ffmpeg -nostdin -v error -i {} {}.wav" \
    >/dev/null
python3 bench/medians.py "$work/decode.json" xargs-ffmpeg "$count"

echo "== $count voice lines WAV -> XWM (ffmpeg: its wmav2 encoder), $jobs at once"
hyperfine --runs "${RUNS:-3}" --export-json "$work/encode.json" \
    --prepare "find $work/wav -name '*.w[mx][am]' -delete" \
    -n batch "$bin/batch_driver 1003 $work/wav" \
    -n xargs-xwmaconv "find $work/wav -name '*.wav' $each -n1 $tool -b 32000" \
    -n xargs-ffmpeg "find $work/wav -name '*.wav' $each -I{} \
ffmpeg -nostdin -v error -i {} -c:a wmav2 -b:a 32000 {}.wma" >/dev/null
python3 bench/medians.py "$work/encode.json" xargs-ffmpeg "$count"

mkdir "$work/mp3"
ffmpeg -nostdin -v error -i "$work/line.wav" -c:a libmp3lame -b:a 64k "$work/line.mp3"
seq 1 "$count" | xargs -P"$jobs" -I{} cp "$work/line.mp3" "$work/mp3/{}.mp3"
echo "== $count voice lines MP3 -> FUZ (audio -> .fuz, mono) next to WAV -> XWM, $jobs at once"
hyperfine --runs "${RUNS:-3}" --export-json "$work/audio.json" \
    --prepare "find $work/wav $work/mp3 -name '*.xwm' -o -name '*.fuz' | xargs -r rm -f" \
    -n wav-to-xwm "$bin/batch_driver 1003 $work/wav" \
    -n mp3-to-fuz "$bin/batch_driver 1010 $work/mp3" >/dev/null
python3 bench/medians.py "$work/audio.json" wav-to-xwm "$count"
