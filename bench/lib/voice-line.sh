#!/bin/sh
# voice-line.sh WORK: writes WORK/line.wav, the voice benches' line: two seconds of speech after
# 0.5 s of silence, over a -50 dBFS hiss, 44.1 kHz mono (and WORK/voice.wav, the speech alone).
set -eu
espeak-ng -w "$1/voice.wav" "Stand aside, traveller. I have business in this hall."
ffmpeg -nostdin -v error -i "$1/voice.wav" \
    -f lavfi -i "anoisesrc=color=white:amplitude=0.003:seed=1:sample_rate=22050" \
    -filter_complex "[0]adelay=500:all=1,apad[s];[s][1]amix=inputs=2:duration=first:normalize=0,atrim=0:2,aresample=44100" \
    "$1/line.wav"
