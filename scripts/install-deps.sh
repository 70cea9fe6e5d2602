#!/bin/sh
# Installs the Debian packages the build, the tests and the program need, if any are missing.
set -eu

packages="g++ cmake ninja-build pkg-config make qt6-base-dev libavformat-dev libavcodec-dev \
libavutil-dev libswresample-dev dpkg-dev nasm libgtest-dev libbenchmark-dev fonts-noto-cjk qt6-translations-l10n \
xvfb xauth"
case "${1:-}" in
    --bench) packages="$packages ffmpeg hyperfine espeak-ng sox time imagemagick alsa-utils \
        python3-numpy gstreamer1.0-plugins-good" ;;
    --asan|--fuzz) packages="$packages clang libclang-rt-14-dev" ;;
    --windows) packages="$packages g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev googletest \
wine wine64 xvfb xauth xdotool imagemagick" ;;
esac

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages. Install them with:"
    echo "  sudo apt-get update && sudo apt-get install -y$missing"
    exit 1
fi
echo "Installing:$missing"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
