#!/bin/sh
# Unpacks the Debian source package of the FFmpeg version installed on this machine into the
# FFmpeg cache (default <repo>/.cache/ffmpeg, or $TEMBRIX_FFMPEG_CACHE_DIR), so the build can
# make its own small static FFmpeg from it. Adds the matching deb-src entries when they are
# missing (root only). Prints the source folder on standard output, messages on standard error.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${TEMBRIX_FFMPEG_CACHE_DIR:-$repo/.cache/ffmpeg}

version=$(dpkg-query -W -f='${source:Version}' libavcodec-dev 2>/dev/null || true)
if [ -z "$version" ]; then
    echo >&2 "FFmpeg source: libavcodec-dev is not installed, so its version is unknown"
    exit 1
fi
# No epoch in the folder name: make cannot cope with a colon in a path.
target="$cache/source/ffmpeg_${version#*:}"
[ -f "$target/configure" ] && { echo "$target"; exit 0; }

# Source entries beside the binary ones: the deb822 files and a classic sources.list alike.
add_source_entries() {
    list=/etc/apt/sources.list.d/tembrix-deb-src.sources
    [ -f "$list" ] && return 0
    if grep -rqs '^deb-src\|^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return 0
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo >&2 "FFmpeg source: apt has no deb-src entries; run scripts/fetch-ffmpeg-source.sh as root once"
        exit 1
    fi
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && sed -n '/^Types:/{s/.*/Types: deb-src/;p;d};p' "$f"
        echo
    done >"$list.tmp"
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >/etc/apt/sources.list.d/tembrix-deb-src.list
    fi
    mv "$list.tmp" "$list"
    apt-get update -qq >&2
}

mkdir -p "$cache/source"
exec 9>"$cache/source/.lock"
flock 9
[ -f "$target/configure" ] && { echo "$target"; exit 0; }
add_source_entries
work=$(mktemp -d "$cache/source/.fetch.XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work" # apt's download user must be able to write there
echo >&2 "FFmpeg source: fetching the Debian source package ffmpeg $version"
(cd "$work" && apt-get source -qq "ffmpeg=$version" >&2)
unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'ffmpeg-*' | head -n 1)
[ -n "$unpacked" ] && [ -f "$unpacked/configure" ] || {
    echo >&2 "FFmpeg source: apt-get source ffmpeg=$version did not unpack a source tree"
    exit 1
}
mv "$unpacked" "$target"
echo "$target"
