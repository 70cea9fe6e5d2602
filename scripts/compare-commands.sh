#!/bin/bash
# Runs two builds of tembrix-cli over the same generated folder, each converting command in a
# chain (an audio command, then unpack, xwm-to-wav, wav-to-xwm and pack over its outputs), and
# compares the SHA-256 of every file each chain leaves. A change to the batch run that should not
# alter what the commands write must leave every row "same".
#
#     scripts/compare-commands.sh OLD_TEMBRIX_CLI NEW_TEMBRIX_CLI
#
# Needs Debian's ffmpeg to make the inputs. Exit status 0 when every row is the same.
set -eu
[ $# -eq 2 ] || { echo "usage: $0 OLD_TEMBRIX_CLI NEW_TEMBRIX_CLI" >&2; exit 2; }
old=$(realpath "$1")
new=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source=$work/source
mkdir -p "$source/sub"
tone() { ffmpeg -loglevel error -f lavfi -i "sine=frequency=$1:duration=$2" "${@:3}"; }
tone 440 1.5 -ar 44100 -ac 1 -c:a pcm_s16le "$source/m44.wav"
tone 300 1.2 -ar 48000 -ac 2 -c:a pcm_s24le "$source/s48.wav"
tone 500 1 -ar 22050 -ac 1 -c:a libmp3lame "$source/sub/mp.mp3"
tone 600 1 -ac 2 -c:a libvorbis "$source/og.ogg"
tone 700 1 -c:a flac "$source/fl.flac"
printf 'LIPDATA' >"$source/m44.lip"
printf 'lip2' >"$source/fl.LIP"
status=0
for first in "audio-to-fuz" "audio-to-fuz --no-mono -b 48000" "audio-to-fuz --loudness -16 -b 96000" \
    "audio-to-xwm -b 20000" "audio-to-xwm --no-mono -b 192000"; do
    for build in old new; do
        cli=$old
        [ "$build" = new ] && cli=$new
        folder=$work/$build
        rm -rf "$folder"
        cp -r "$source" "$folder"
        for command in "$first" unpack xwm-to-wav "wav-to-xwm -b 64000" pack; do
            # shellcheck disable=SC2086
            HOME=$work/home-$build "$cli" $command "$folder" -r --yes >/dev/null 2>&1 || true
        done
        (cd "$folder" && find . -type f | sort | xargs sha256sum) >"$work/$build.sha"
    done
    if cmp -s "$work/old.sha" "$work/new.sha"; then
        echo "same       $first, then the chain ($(wc -l <"$work/new.sha") files)"
    else
        echo "different  $first, then the chain"
        diff "$work/old.sha" "$work/new.sha" | head -5
        status=1
    fi
done
exit $status
