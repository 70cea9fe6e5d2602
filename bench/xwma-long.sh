#!/bin/sh
# Long inputs. Peak memory (/usr/bin/time -v) of encoding and decoding 1, 10 and 30 minutes of
# stereo 44100 Hz sound and of encoding a 10 MB 8-bit 4000 Hz WAV: goal under 64 MiB, whatever
# the length. CPU time (user + system, median of RUNS runs taken in turns) of a 10-minute decode
# next to `ffmpeg -i` (goal at most FFmpeg's), and of 10-minute encodes of the two music pieces
# (make-music.py, make-band.py; looped, 48000 Hz stereo, the right channel a little late) at 48,
# 96 and 192 kbit/s next to FFmpeg's own wmav2 encoder at the same rate: goal at most 0.8 of
# FFmpeg's. OLD_BIN, when set, is a second build timed in the same rounds: before and after
# side by side.
set -eu
cd "$(dirname "$0")/.."
bin=${BIN:-build/bin}
old=${OLD_BIN:-}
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

# The music pieces, 10 minutes at 48000 Hz in stereo.
/usr/bin/python3 bench/make-music.py "$work/music.wav"
/usr/bin/python3 bench/make-band.py "$work/band.mid"
fluidsynth -q -n -i -g 0.6 -r 44100 -F "$work/band.raw.wav" /usr/share/sounds/sf2/FluidR3_GM.sf2 \
    "$work/band.mid" >/dev/null
sox -V1 "$work/band.raw.wav" -b 16 -r 44100 -c 1 "$work/band.wav" trim 0 17 gain -n -1
for piece in music band; do
    sox -V1 "$work/$piece.wav" -b 16 -r 48000 -c 2 "$work/$piece-long.wav" repeat 70 \
        remix 1 1 delay 0 0.011 trim 0 600
done
rates="48000 96000 192000"

echo "== CPU time, 10 minutes, median of $runs"
for _ in $(seq "$runs"); do
    cpu decode-xwmaconv "$bin/xwmaconv" "$work/ten.xwm" "$work/ours.wav"
    cpu decode-ffmpeg ffmpeg -v error -y -i "$work/ten.xwm" "$work/theirs.wav"
    for piece in music band; do
        for rate in $rates; do
            in=$work/$piece-long.wav
            cpu "$piece-$rate-xwmaconv" "$bin/xwmaconv" -b "$rate" "$in" "$work/ours.xwm"
            [ -z "$old" ] || cpu "$piece-$rate-old" "$old/xwmaconv" -b "$rate" "$in" "$work/old.xwm"
            cpu "$piece-$rate-ffmpeg" ffmpeg -v error -y -i "$in" -c:a wmav2 -b:a "$rate" \
                "$work/theirs.wma"
        done
    done
done
python3 - "$work" "$rates" "$old" <<'PY'
import statistics, sys
work, rates, old = sys.argv[1], sys.argv[2].split(), sys.argv[3]
def median(name):
    return statistics.median(float(line) for line in open(f"{work}/{name}.cpu"))
ours, theirs = median("decode-xwmaconv"), median("decode-ffmpeg")
print(f"decode: xwmaconv {ours:.2f} s, ffmpeg {theirs:.2f} s, ratio {ours / theirs:.2f} (goal <= 1.00)")
print("encode, 48000 Hz stereo (goal: ratio to ffmpeg <= 0.80)")
header = f"{'piece':<6} {'kbit/s':>6} {'ffmpeg':>7} {'xwmaconv':>9} {'ratio':>6}"
print(header + (f" {'old':>7} {'ratio':>6}" if old else ""))
for piece in ("music", "band"):
    for rate in rates:
        theirs, ours = median(f"{piece}-{rate}-ffmpeg"), median(f"{piece}-{rate}-xwmaconv")
        line = f"{piece:<6} {int(rate) // 1000:>6} {theirs:>7.2f} {ours:>9.2f} {ours / theirs:>6.2f}"
        if old:
            before = median(f"{piece}-{rate}-old")
            line += f" {before:>7.2f} {before / theirs:>6.2f}"
        print(line)
PY
