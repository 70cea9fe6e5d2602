#!/bin/sh
# The voice options' cost: 2,000 two-second voice lines (speech after 0.5 s of silence, over a
# -50 dBFS hiss) through tembrix-cli audio-to-xwm, as many processes as cores, in one run side
# by side: the voice options against none of them with the same other settings (goal: at most
# twice as long). --limit needs --loudness, so it is weighed with Even loudness on: --trim and
# --denoise against none, and all three with --loudness against --loudness alone; all three
# with --loudness against none is shown beside them.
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
    -n trim-denoise "$bin/tembrix-cli audio-to-xwm $work/lines --trim 0.25 --denoise" \
    -n loudness "$bin/tembrix-cli audio-to-xwm $work/lines --loudness -16" \
    -n all-three "$bin/tembrix-cli audio-to-xwm $work/lines --loudness -16 --limit --trim 0.25 --denoise" \
    >/dev/null
python3 bench/medians.py "$work/voice.json" none "$count"
echo "== against loudness alone"
python3 bench/medians.py "$work/voice.json" loudness "$count" | grep '^all-three'
