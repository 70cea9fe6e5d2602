#!/bin/sh
# Builds the libFuzzer targets with clang and runs each for $1 seconds (default 60), one after
# the other: the FUZ container reader, xWMA decoding and WAV encoding. Further arguments pick
# targets by name. Each corpus grows in build-fuzz/corpus/<target>; crashes land in
# build-fuzz/crashes.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=${*:-fuz_reader_fuzzer xwma_decode_fuzzer wav_encode_fuzzer}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTEMBRIX_FUZZ=ON -DTEMBRIX_BENCH=OFF
# shellcheck disable=SC2086
cmake --build build-fuzz --target $targets xwmaconv fuzz_seed_writer -j2

mkdir -p build-fuzz/crashes build-fuzz/corpus/fuz_reader_fuzzer build-fuzz/corpus/wav_encode_fuzzer \
    build-fuzz/corpus/xwma_decode_fuzzer
# FUZ seeds: an empty container, one with both blocks, and one whose LIP length runs past the end.
seeds=build-fuzz/corpus/fuz_reader_fuzzer
printf 'FUZE\001\000\000\000\000\000\000\000' > "$seeds/seed-empty"
printf 'FUZE\001\000\000\000\003\000\000\000lipxwm' > "$seeds/seed-blocks"
printf 'FUZE\001\000\000\000\377\000\000\000lip' > "$seeds/seed-past-end"
# WAV seeds of every sample format, and the xWMA files xwmaconv makes of them.
build-fuzz/bin/fuzz_seed_writer build-fuzz/corpus/wav_encode_fuzzer
for wav in build-fuzz/corpus/wav_encode_fuzzer/*.wav; do
    name=$(basename "$wav" .wav)
    for rate in 20000 48000; do
        build-fuzz/bin/xwmaconv -b $rate "$wav" "build-fuzz/corpus/xwma_decode_fuzzer/$name-$rate.xwm" \
            2>/dev/null || echo "seed $wav does not encode at $rate bit/s"
    done
done

for target in $targets; do
    echo "== $target for $seconds s"
    # Standard error is closed for the target: the tools report every refused input there.
    build-fuzz/bin/"$target" -max_total_time="$seconds" -max_len=16384 -len_control=0 -close_fd_mask=2 \
        -artifact_prefix=build-fuzz/crashes/"$target"- build-fuzz/corpus/"$target"
done
