#!/bin/sh
# The voice options' cost: 2,000 two-second voice lines (speech after 0.5 s of silence, over a
# -50 dBFS hiss) through tembrix-cli audio-to-xwm, with none of --trim, --limit and --denoise
# against all three (with --loudness, which --limit needs), as many processes as cores (goal:
# all three cost at most twice as much as none). Loudness alone is shown beside them.
set -eu
cd "$(dirname "$0")/.."
bin=$(realpath "${BIN:-build/bin}")
count=${COUNT:-2000}
work=$(mktemp -d "${TMPDIR:-/tmp}/voice-options-XXXXXX")
trap 'rm -rf "$work"' EXIT

espeak-ng -w "$work/voice.wav" "Stand aside, traveller. I have business in this hall."
ffmpeg -nostdin -v error -i "$work/voice.wav" \
    -f lavfi -i "anoisesrc=color=white:amplitude=0.003:seed=1:sample_rate=22050" \
    -filter_complex "[0]adelay=500:all=1,apad[s];[s][1]amix=inputs=2:duration=first:normalize=0,atrim=0:2,aresample=44100" \
    "$work/line.wav"
mkdir "$work/lines"
seq 1 "$count" | xargs -P"$(nproc)" -I{} cp "$work/line.wav" "$work/lines/{}.wav"

echo "== $count two-second voice lines, $(nproc) at once"
# The outputs are removed before each run, so that every run writes into the same folder.
hyperfine --runs "${RUNS:-3}" --export-json "$work/voice.json" \
    --prepare "find $work/lines -name '*.xwm' -delete" \
    -n none "$bin/tembrix-cli audio-to-xwm $work/lines" \
    -n loudness "$bin/tembrix-cli audio-to-xwm $work/lines --loudness -16" \
    -n all-three "$bin/tembrix-cli audio-to-xwm $work/lines --loudness -16 --limit --trim 0.25 --denoise" \
    >/dev/null
python3 bench/medians.py "$work/voice.json" none "$count"
