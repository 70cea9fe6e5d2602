#!/bin/sh
# Installs the Debian packages a task needs, if any are missing.
#   (no option)    building the program, its tests and benchmarks (make test)
#   --run          building and running the program only (make run)
#   --bench        the tests' set and the benchmarks' tools (make bench)
#   --fuzz         the tests' set and clang's fuzzer (make fuzz)
#   --package      the program's set and the Debian packaging tools (make package)
#   --screenshot   the program's set and what scripts/screenshot.sh runs
#   --windows      the tests' set, the mingw-w64 cross compiler and wine (make test-windows)
set -eu

run_packages="g++ cmake ninja-build pkg-config make qt6-base-dev qt6-tools-dev qt6-l10n-tools \
libavformat-dev libavcodec-dev libavutil-dev libswresample-dev libavfilter-dev dpkg-dev nasm \
libicu-dev \
fonts-noto-cjk qt6-translations-l10n"
# ffmpeg makes the audio test inputs of every format and measures the outputs' loudness,
# silences and true peaks; espeak-ng speaks the voice options' test lines.
test_packages="$run_packages libgtest-dev libbenchmark-dev xvfb xauth ffmpeg espeak-ng"
case "${1:-}" in
    --run) packages="$run_packages" ;;
    --bench) packages="$test_packages ffmpeg hyperfine espeak-ng sox time imagemagick alsa-utils \
        python3-numpy gstreamer1.0-plugins-good fluidsynth fluid-soundfont-gm" ;;
    --asan|--fuzz) packages="$test_packages clang libclang-rt-14-dev" ;;
    --package) packages="$run_packages file" ;;
    --screenshot) packages="$run_packages xvfb xauth xdotool imagemagick" ;;
    --windows) packages="$test_packages g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev \
googletest wine wine64 xdotool imagemagick" ;;
    *) packages="$test_packages" ;;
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
