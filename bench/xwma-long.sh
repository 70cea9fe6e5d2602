#!/bin/sh
# Long inputs. Peak memory (/usr/bin/time -v) of encoding and decoding 1, 10 and 30 minutes of
# stereo 44100 Hz sound and of encoding a 10 MB 8-bit 4000 Hz WAV: goal under 64 MiB, whatever
# the length. CPU time (user + system, median of RUNS runs taken in turns) of a 10-minute decode
# next to `ffmpeg -i`, and of a 10-minute encode next to FFmpeg's own wmav2 encoder at the same
# bit rate: goal at most FFmpeg's.
set -eu
cd "$(dirname "$0")/.."
bin=${BIN:-build/bin}
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# sound <minutes> <file>: a tone under pink noise, so that every frame costs bits.
sound() {
    seconds=$(($1 * 60))
    ffmpeg -v error -y -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$seconds" \
        -f lavfi -i "anoisesrc=color=pink:sample_rate=44100:amplitude=0.2:duration=$seconds" \
        -filter_complex "[0][1]amerge=inputs=2" -c:a pcm_s16le "$2"
}

# peak <command...>: the command's peak resident set size in KiB.
peak() {
    /usr/bin/time -v "$@" 2>&1 >/dev/null | sed -n 's/.*Maximum resident set size (kbytes): //p'
}

echo "== peak memory (KiB)"
printf '%-34s %10s %10s\n' input encode decode
for minutes in 1 10 30; do
    sound "$minutes" "$work/in.wav"
    encode=$(peak "$bin/xwmaconv" -b 48000 "$work/in.wav" "$work/in.xwm")
    decode=$(peak "$bin/xwmaconv" "$work/in.xwm" "$work/out.wav")
    printf '%-34s %10s %10s\n' "$minutes min, 44100 Hz stereo" "$encode" "$decode"
    if [ "$minutes" = 10 ]; then
        cp "$work/in.wav" "$work/ten.wav"
        cp "$work/in.xwm" "$work/ten.xwm"
    fi
done
ffmpeg -v error -y -f lavfi -i "anoisesrc=color=pink:sample_rate=4000:amplitude=0.3:duration=2621" \
    -c:a pcm_u8 "$work/small.wav"
encode=$(peak "$bin/xwmaconv" -b 48000 "$work/small.wav" "$work/small.xwm")
printf '%-34s %10s %10s\n' "$(($(stat -c %s "$work/small.wav") / 1000000)) MB, 8-bit 4000 Hz mono" \
    "$encode" -
rm -f "$work/in.wav" "$work/in.xwm" "$work/out.wav" "$work/small.wav" "$work/small.xwm"

# cpu <name> <command...>: appends the command's user + system seconds to <name>.cpu.
cpu() {
    name=$1
    shift
    /usr/bin/time -f "%U %S" -o "$work/time" "$@" >/dev/null 2>&1
    awk '{ print $1 + $2 }' "$work/time" >>"$work/$name.cpu"
}

echo "== CPU time, 10 minutes, median of $runs"
for _ in $(seq "$runs"); do
    cpu decode-xwmaconv "$bin/xwmaconv" "$work/ten.xwm" "$work/ours.wav"
    cpu decode-ffmpeg ffmpeg -v error -y -i "$work/ten.xwm" "$work/theirs.wav"
    cpu encode-xwmaconv "$bin/xwmaconv" -b 48000 "$work/ten.wav" "$work/ours.xwm"
    cpu encode-ffmpeg ffmpeg -v error -y -i "$work/ten.wav" -c:a wmav2 -b:a 48000 "$work/theirs.wma"
done
python3 - "$work" <<'PY'
import statistics, sys
def median(name):
    return statistics.median(float(line) for line in open(f"{sys.argv[1]}/{name}.cpu"))
for what in ("decode", "encode"):
    ours, theirs = median(f"{what}-xwmaconv"), median(f"{what}-ffmpeg")
    print(f"{what}: xwmaconv {ours:.2f} s, ffmpeg {theirs:.2f} s, ratio {ours / theirs:.2f} (goal <= 1.00)")
PY
