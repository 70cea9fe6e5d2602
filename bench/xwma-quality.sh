#!/bin/sh
# Perceptual quality of WAV -> xWMA encoding, judged with PEAQ (basic model): ODG (0
# imperceptible .. -4 very annoying), DI (distortion index, still separating where ODG
# saturates) and SNR of FFmpeg's decode of our stream and of FFmpeg's own wmav2 encode at the
# same rate, and the real bit rate of each (audio packet bytes over the source's duration).
# Goals: at 48k and 32k every item at least 0.5 ODG above FFmpeg's; at 48k both music pieces
# (one synthesised, one played with sampled instruments) at least -1.5 and the speech items at
# least -2.2 on average; real bit rates within 5 % of nominal.
# ITEMS and RATES select a subset; PEAQ_DIR is where the measuring tool is built (once).
set -eu
cd "$(dirname "$0")/.."
bin=$(realpath "${BIN:-build/bin}")
shared=${TEMBRIX_SHARED_DIR:-../shared}
score=$shared/tools/peaq/score.sh
alarm=${TEMBRIX_TESTDATA_DIR:-$shared/testdata}/xwma/Alarm01.wav
sounds=/usr/share/sounds/alsa
export PEAQ_DIR=${PEAQ_DIR:-/tmp/peaq}
items=${ITEMS:-alarm speech-a speech-b espeak-en espeak-de espeak-fr music band}
rates=${RATES:-20000 32000 48000 96000}

if [ ! -f "$score" ]; then
    echo "quality: PEAQ tool $score not found, skipped"
    exit 0
fi
"$shared/tools/peaq/build.sh" "$PEAQ_DIR" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

to44k() { sox -V1 "$@" -b 16 -r 44100 -c 1 "$work/$item.wav"; }
text="Sound files for games are converted in batches; this sentence checks how clearly the \
encoder keeps speech, with plosives, hisses and pauses."
for item in $items; do
    case $item in
    alarm) [ -f "$alarm" ] && ln -s "$(realpath "$alarm")" "$work/alarm.wav" ;;
    speech-a) to44k "$sounds/Front_Center.wav" "$sounds/Front_Left.wav" "$sounds/Front_Right.wav" ;;
    speech-b) to44k "$sounds/Rear_Center.wav" "$sounds/Rear_Left.wav" "$sounds/Rear_Right.wav" \
        "$sounds/Side_Left.wav" "$sounds/Side_Right.wav" ;;
    espeak-*)
        espeak-ng -v "${item#espeak-}" -w "$work/$item.raw.wav" "$text"
        to44k "$work/$item.raw.wav"
        ;;
    music) /usr/bin/python3 bench/make-music.py "$work/music.wav" ;;
    band)
        /usr/bin/python3 bench/make-band.py "$work/band.mid"
        fluidsynth -q -n -i -g 0.6 -r 44100 -F "$work/band.raw.wav" \
            /usr/share/sounds/sf2/FluidR3_GM.sf2 "$work/band.mid" >/dev/null
        sox -V1 "$work/band.raw.wav" -b 16 -r 44100 -c 1 "$work/band.wav" trim 0 17 gain -n -1
        ;;
    esac
    [ -f "$work/$item.wav" ] || echo "quality: input $item not available, skipped" >&2
done

# One line per item, rate and encoder: the jobs run two at a time.
for item in $items; do
    [ -f "$work/$item.wav" ] || continue
    for rate in $rates; do echo "$item $rate"; done
done >"$work/jobs"
export work bin score
xargs -P "${JOBS:-2}" -L 1 sh -c '
    src=$work/$0.wav out=$work/$0-$1
    "$bin/xwmaconv" -b "$1" "$src" "$out.xwm" >/dev/null 2>&1
    ffmpeg -v error -i "$out.xwm" "$out.ours.wav" 2>/dev/null
    encoders=ours
    # FFmpeg'"'"'s wmav2 encoder refuses rates below about 24 kbit/s.
    if ffmpeg -v quiet -i "$src" -c:a wmav2 -b:a "$1" "$out.wma"; then
        ffmpeg -v error -i "$out.wma" "$out.ffmpeg.wav"
        encoders="ours ffmpeg"
    fi
    for enc in $encoders; do
        [ $enc = ours ] && stream=$out.xwm || stream=$out.wma
        "$score" "$src" "$out.$enc.wav" | sed "s/^/$0 $1 $enc kbps=$(
            ffprobe -v error -select_streams a -show_entries packet=size -of csv=p=0 "$stream" |
                awk -v d=$(soxi -D "$src") "{s += \$1} END {printf \"%.1f\", s * 8 / d / 1000}") /"
    done >"$out.score"
' <"$work/jobs"

echo "== perceptual quality (PEAQ ODG / DI, SNR in dB, real kbit/s); load: $(uptime | sed 's/.*load/load/')"
cat "$work"/*.score | /usr/bin/python3 bench/quality-table.py
