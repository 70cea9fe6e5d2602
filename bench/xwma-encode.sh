#!/bin/sh
# WAV -> xWMA encoding: quality (SNR and segmental SNR of FFmpeg's decode against the source,
# after alignment), speed and memory, next to FFmpeg's own wmav2 encoder at the same bit rate.
# Goals: lag 0 (no sample lost at the start), encode time at most FFmpeg's, peak memory growing
# with the decoded input only. The SNR is shown for reference: the encoder shapes its noise to
# be heard less, not to be smallest (xwma-quality.sh grades it by ear).
set -eu
cd "$(dirname "$0")/.."
bin=${BIN:-build/bin}
alarm=${TEMBRIX_TESTDATA_DIR:-../shared/testdata}/xwma/Alarm01.wav
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

espeak-ng -w "$work/voice.wav" "The quick brown fox jumps over the lazy dog. Sound files for \
games are converted in batches; this sentence checks how clearly the encoder keeps speech at \
low bit rates, with plosives, hisses and pauses between the words."
ffmpeg -v error -i "$work/voice.wav" -ar 44100 -ac 1 "$work/speech.wav"

# quality <name> <source.wav> <bitrate>
quality() {
    src=$2
    out=$work/$1-$3
    "$bin/xwmaconv" -b "$3" "$src" "$out.xwm"
    ffmpeg -v warning -i "$out.xwm" "$out.ours.wav" 2>&1 | grep -v "Guessed Channel Layout" || true
    ffmpeg -v error -i "$src" -c:a wmav2 -b:a "$3" "$out.wma"
    ffmpeg -v error -i "$out.wma" "$out.ffmpeg.wav"
    printf '%-20s %6s  xwmaconv: %s\n' "$1" "$3" "$("$bin/audio_compare" "$src" "$out.ours.wav")"
    printf '%-20s %6s  ffmpeg:   %s\n' "$1" "$3" "$("$bin/audio_compare" "$src" "$out.ffmpeg.wav")"
}

echo "== quality (lag in samples, SNR and segmental SNR in dB)"
quality speech-44100-mono "$work/speech.wav" 32000
quality speech-44100-mono "$work/speech.wav" 48000
if [ -f "$alarm" ]; then
    ffmpeg -v error -i "$alarm" -ar 32000 "$work/alarm.wav"
    quality alarm-32000-stereo "$work/alarm.wav" 48000
else
    echo "alarm: sample $alarm not found, skipped"
fi

echo "== speed: 16 x the speech ($(soxi -d "$work/speech.wav") each), 32000 bit/s"
sox "$work/speech.wav" "$work/long.wav" repeat 15
hyperfine --warmup 1 --runs "${RUNS:-10}" --export-json "$work/speed.json" \
    -n xwmaconv "$bin/xwmaconv -b 32000 $work/long.wav $work/long.xwm" \
    -n ffmpeg "ffmpeg -v error -y -i $work/long.wav -c:a wmav2 -b:a 32000 $work/long.wma" >/dev/null
python3 - "$work/speed.json" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
for name in ("xwmaconv", "ffmpeg"):
    print(f"{name}: median {results[name]['median'] * 1000:.0f} ms")
ratio = results["xwmaconv"]["median"] / results["ffmpeg"]["median"]
print(f"ratio xwmaconv / ffmpeg: {ratio:.2f} (goal <= 1.00)")
PY

echo "== memory: peak RSS for 1x and 4x the input length"
sox "$work/long.wav" "$work/long4.wav" repeat 3
for input in long long4; do
    rss=$(/usr/bin/time -v "$bin/xwmaconv" -b 32000 "$work/$input.wav" "$work/$input.xwm" 2>&1 |
        sed -n 's/.*Maximum resident set size (kbytes): //p')
    echo "$input.wav ($(($(stat -c %s "$work/$input.wav") / 1024)) KiB of 16-bit PCM): peak RSS $rss KiB"
done
