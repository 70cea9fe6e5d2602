#!/bin/sh
# Builds the libFuzzer targets with clang and fuzzes the FUZ container reader for $1 seconds
# (default 60). The corpus grows in build-fuzz/corpus; crashes land in build-fuzz/crashes.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTEMBRIX_FUZZ=ON -DTEMBRIX_BENCH=OFF
cmake --build build-fuzz --target fuz_reader_fuzzer -j2

corpus=build-fuzz/corpus/fuz_reader
mkdir -p "$corpus" build-fuzz/crashes
# Seeds: an empty container, one with both blocks, and one whose LIP length runs past the end.
printf 'FUZE\001\000\000\000\000\000\000\000' > "$corpus/seed-empty"
printf 'FUZE\001\000\000\000\003\000\000\000lipxwm' > "$corpus/seed-blocks"
printf 'FUZE\001\000\000\000\377\000\000\000lip' > "$corpus/seed-past-end"
build-fuzz/bin/fuz_reader_fuzzer -max_total_time="$seconds" -max_len=4096 \
    -artifact_prefix=build-fuzz/crashes/ "$corpus"
