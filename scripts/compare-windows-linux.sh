#!/bin/sh
# The Windows tools must write the same bytes as the Linux ones: decodes the shared xWMA
# sample, encodes the shared WAV sample and packs a container with both builds' tools and
# compares the files. Skips (exit 77) without the Linux build or the sample.
# Usage: compare-windows-linux.sh <Windows bin folder> <Linux bin folder> <sample folder>
set -eu
windows=$1
linux=$2
samples=$3
run_windows="$(dirname "$0")/wine-run.sh"
for needed in "$linux/xwmaconv" "$linux/fuztool" "$samples/Alarm01_xwma.wav" "$samples/Alarm01.wav"; do
    [ -e "$needed" ] || { echo "skipped: $needed is missing"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$samples/Alarm01_xwma.wav" "$work/in.xwm"
cp "$samples/Alarm01.wav" "$work/in.wav"
printf 'lip block' >"$work/in.lip"
cd "$work"
for side in linux windows; do
    if [ "$side" = linux ]; then
        xwmaconv() { "$linux/xwmaconv" "$@"; }
        fuztool() { "$linux/fuztool" "$@"; }
    else
        xwmaconv() { "$run_windows" "$windows/xwmaconv.exe" "$@"; }
        fuztool() { "$run_windows" "$windows/fuztool.exe" "$@"; }
    fi
    xwmaconv in.xwm "$side-decoded.wav"
    xwmaconv -b 32000 in.wav "$side-encoded.xwm"
    fuztool -c "$side-packed.fuz" in.xwm in.lip
done
status=0
for file in decoded.wav encoded.xwm packed.fuz; do
    if cmp -s "linux-$file" "windows-$file"; then
        echo "same bytes: $file"
    else
        echo "DIFFERENT: $file"
        status=1
    fi
done
exit $status
