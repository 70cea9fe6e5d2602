#!/bin/sh
# Runs two builds of xwmaconv and fuztool over the same generated inputs and compares what each
# run leaves: the SHA-256 of every output file, of its messages (the work folder's path taken
# out) and its exit status; the inputs are hashed with them, the same for both. A refactoring must leave every row "same".
#
#     scripts/compare-outputs.sh OLD_BIN_DIR NEW_BIN_DIR
#
# Each BIN_DIR holds `xwmaconv` and `fuztool`. Needs Debian's ffmpeg to make the inputs; the
# shared sample (TEMBRIX_TESTDATA_DIR, by default ../shared/testdata) is used where present.
# Exit status 0 when every row is the same, 1 otherwise.
set -eu
[ $# -eq 2 ] || { echo "usage: $0 OLD_BIN_DIR NEW_BIN_DIR" >&2; exit 2; }
old=$(cd "$1" && pwd)
new=$(cd "$2" && pwd)
cd "$(dirname "$0")/.."
samples=${TEMBRIX_TESTDATA_DIR:-../shared/testdata}/xwma
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
in=$work/in
mkdir "$in"

tone() {  # tone <channels> <rate>: a chord with a little noise, different in every channel
    expr="0.4*sin(2*PI*220*t)+0.2*sin(2*PI*1330*t)+0.05*(random(0)-0.5)"
    exprs=$expr
    i=1
    while [ "$i" -lt "$1" ]; do
        exprs="$exprs|0.3*sin(2*PI*$((330 + 110 * i))*t)+0.05*(random($i)-0.5)"
        i=$((i + 1))
    done
    echo "aevalsrc=$exprs:s=$2:d=2"
}
make() {  # make <name> <channels> <rate> <ffmpeg output options...>
    name=$1 channels=$2 rate=$3
    shift 3
    ffmpeg -v error -f lavfi -i "$(tone "$channels" "$rate")" "$@" "$in/$name"
}

make s16-mono-44100.wav 1 44100 -c:a pcm_s16le
make s16-stereo-44100.wav 2 44100 -c:a pcm_s16le
make s16-stereo-22050.wav 2 22050 -c:a pcm_s16le
make s16-mono-32000.wav 1 32000 -c:a pcm_s16le
make s16-stereo-48000.wav 2 48000 -c:a pcm_s16le
make s16-mono-16000.wav 1 16000 -c:a pcm_s16le
make u8-mono-44100.wav 1 44100 -c:a pcm_u8
make s24-stereo-44100.wav 2 44100 -c:a pcm_s24le
make s32-stereo-44100.wav 2 44100 -c:a pcm_s32le
make f32-stereo-44100.wav 2 44100 -c:a pcm_f32le
make s16-5.1-48000.wav 6 48000 -c:a pcm_s16le
make s16-3ch-44100.wav 3 44100 -c:a pcm_s16le
make s16-9ch-44100.wav 9 44100 -c:a pcm_s16le
make stereo.mp3 2 44100 -c:a libmp3lame -b:a 128k
make stereo.ogg 2 44100 -c:a libvorbis
make stereo.opus 2 48000 -c:a libopus -b:a 64k
make stereo.flac 2 44100 -c:a flac
make stereo.m4a 2 44100 -c:a aac -b:a 128k
make stereo.aac 2 44100 -c:a aac -b:a 128k -f adts
printf 'not audio at all' >"$in/text.wav"
: >"$in/empty.wav"
head -c 3000 "$in/s16-stereo-44100.wav" >"$in/cut.wav"
yes "lip data" | head -c 2048 >"$in/line.lip"
[ -f "$samples/Alarm01.wav" ] && cp "$samples/Alarm01.wav" "$in/"
[ -f "$samples/Alarm01_xwma.wav" ] && cp "$samples/Alarm01_xwma.wav" "$in/sample.xwm"
# An xWMA input of our own, made by the old build, for copying, packing and decoding.
"$old/xwmaconv" "$in/s16-stereo-44100.wav" "$in/ours.xwm" 2>/dev/null
head -c 5000 "$in/ours.xwm" >"$in/ours-cut.xwm"

# run <case> <tool> <arguments...>: runs both builds in copies of the inputs; arguments name
# files in the copy by their names alone.
same=0
differ=0
run() {
    label=$1 tool=$2
    shift 2
    for build in old new; do
        dir=$work/$build
        rm -rf "$dir"
        cp -r "$in" "$dir"
        bin=$old
        [ "$build" = new ] && bin=$new
        status=0
        (cd "$dir" && "$bin/$tool" "$@" >../out.txt 2>../err.txt) || status=$?
        find "$dir" -type f | sort >"$work/files"
        {
            echo "status $status"
            sed "s|$dir/||g" "$work/out.txt" "$work/err.txt"
            while read -r file; do
                echo "${file#"$dir"/} $(sha256sum <"$file" | cut -c1-64)"
            done <"$work/files"
        } >"$work/$build.result"
    done
    if cmp -s "$work/old.result" "$work/new.result"; then
        verdict=same
        same=$((same + 1))
    else
        verdict=DIFFERENT
        differ=$((differ + 1))
    fi
    printf '| %-44s | %s | %s |\n' "$label" "$(sha256sum <"$work/new.result" | cut -c1-16)" \
        "$verdict"
    [ "$verdict" = same ] || diff "$work/old.result" "$work/new.result" | sed 's/^/    /' >&2
}

echo "| case | SHA-256 of outputs, messages, status | old vs new |"
echo "|---|---|---|"
for wav in s16-mono-44100 s16-stereo-44100 s16-stereo-22050 s16-mono-32000 s16-stereo-48000 \
    s16-mono-16000 u8-mono-44100 s24-stereo-44100 s32-stereo-44100 f32-stereo-44100 \
    s16-5.1-48000 s16-3ch-44100 s16-9ch-44100; do
    run "xwmaconv $wav.wav" xwmaconv "$wav.wav"
done
for rate in 20000 32000 48000 64000 96000 160000 192000 40000; do
    run "xwmaconv -b $rate stereo 44100" xwmaconv -b "$rate" s16-stereo-44100.wav
    run "xwmaconv -b $rate mono 44100" xwmaconv -b "$rate" s16-mono-44100.wav
    run "xwmaconv -b $rate stereo 48000" xwmaconv -b "$rate" s16-stereo-48000.wav
    run "xwmaconv -b $rate stereo 22050 to out.xwm" xwmaconv -b "$rate" s16-stereo-22050.wav out.xwm
done
for audio in stereo.mp3 stereo.ogg stereo.opus stereo.flac stereo.m4a stereo.aac; do
    run "xwmaconv -b 32000 $audio" xwmaconv -b 32000 "$audio"
    run "xwmaconv -m -n -16 $audio to .fuz" xwmaconv -m -n -16 -l line.lip "$audio" out.fuz
done
run "xwmaconv -m stereo" xwmaconv -m s16-stereo-44100.wav
run "xwmaconv -m 5.1" xwmaconv -m s16-5.1-48000.wav
run "xwmaconv -n -23 stereo" xwmaconv -n -23 s16-stereo-44100.wav
run "xwmaconv -m -n -18 mono" xwmaconv -m -n -18 s16-mono-44100.wav
run "xwmaconv -n -16 quiet-short u8" xwmaconv -n -16 u8-mono-44100.wav
run "xwmaconv wav to .fuz -l" xwmaconv -l line.lip s16-mono-44100.wav line.fuz
run "xwmaconv wav to .fuz without -l" xwmaconv s16-mono-44100.wav line.fuz
run "xwmaconv xWMA copy to .xwm" xwmaconv ours.xwm copy.xwm
run "xwmaconv xWMA copy -b -m to .xwm" xwmaconv -b 20000 -m ours.xwm copy.xwm
run "xwmaconv xWMA to .fuz -l" xwmaconv -l line.lip ours.xwm line.fuz
run "xwmaconv xWMA to itself" xwmaconv ours.xwm ours.xwm
run "xwmaconv decode ours to WAV" xwmaconv ours.xwm
run "xwmaconv decode -m to WAV" xwmaconv -m ours.xwm decoded.wav
run "xwmaconv damaged xWMA to .fuz" xwmaconv ours-cut.xwm line.fuz
run "xwmaconv damaged xWMA decode" xwmaconv ours-cut.xwm
run "xwmaconv WAV asked to become WAV" xwmaconv s16-mono-44100.wav out.wav
run "xwmaconv not audio" xwmaconv text.wav
run "xwmaconv empty file" xwmaconv empty.wav
run "xwmaconv cut WAV" xwmaconv cut.wav
run "xwmaconv output is input" xwmaconv -l line.lip s16-mono-44100.wav line.lip
if [ -f "$in/sample.xwm" ]; then
    run "xwmaconv decode the shared sample" xwmaconv sample.xwm
    run "xwmaconv Alarm01.wav -b 96000" xwmaconv -b 96000 Alarm01.wav
fi
for file in ours.xwm ours-cut.xwm s16-stereo-44100.wav s24-stereo-44100.wav cut.wav line.lip \
    text.wav empty.wav; do
    run "xwmaconv --check $file" xwmaconv --check "$file"
done
"$old/xwmaconv" -l "$in/line.lip" "$in/ours.xwm" "$in/packed.fuz" 2>/dev/null
head -c 100 "$in/packed.fuz" >"$in/packed-cut.fuz"
run "xwmaconv --check packed.fuz" xwmaconv --check packed.fuz
run "xwmaconv --check packed-cut.fuz" xwmaconv --check packed-cut.fuz
run "fuztool -c pack" fuztool -c new.fuz line.lip ours.xwm
run "fuztool -e unpack" fuztool -e packed.fuz
run "fuztool -c replace the LIP block" fuztool -c packed.fuz line.lip
run "fuztool -c cut XWM" fuztool -c new.fuz line.lip ours-cut.xwm
run "fuztool -e cut container" fuztool -e packed-cut.fuz
run "fuztool usage" fuztool
echo
echo "$same same, $differ different"
[ "$differ" -eq 0 ]
