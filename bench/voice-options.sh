#!/bin/sh
# The voice options' cost: 2,000 two-second voice lines (speech after 0.5 s of silence, over a
# -50 dBFS hiss) through tembrix-cli audio-to-xwm, as many processes as cores, in one run side
# by side: the voice options against none of them with the same other settings (goal: at most
# twice as long). --limit needs --loudness, so it is weighed with Even loudness on: --trim and
# --denoise against none, and all three with --loudness against --loudness alone; all three
# with --loudness against none is shown beside them.
#
#     BIN=build/bin BEFORE=../other/build/bin bench/voice-options.sh
#
# With BEFORE, a second build's tembrix-cli runs the same four batches in the same run, each
# named with "before-", so that a change is weighed under the same load as what it changes.
set -eu
cd "$(dirname "$0")/.."
bin=$(realpath "${BIN:-build/bin}")
count=${COUNT:-2000}
work=$(mktemp -d "${TMPDIR:-/tmp}/voice-options-XXXXXX")
trap 'rm -rf "$work"' EXIT

sh bench/lib/voice-line.sh "$work"
mkdir "$work/lines"
seq 1 "$count" | xargs -P"$(nproc)" -I{} cp "$work/line.wav" "$work/lines/{}.wav"

# The four batches of one build, their names after <prefix>: a name and a command a line.
batches() {  # batches <prefix> <bin>
    set -- "$@" -n "${1}none" "$2/tembrix-cli audio-to-xwm $work/lines"
    set -- "$@" -n "${1}trim-denoise" "$2/tembrix-cli audio-to-xwm $work/lines --trim 0.25 --denoise"
    set -- "$@" -n "${1}loudness" "$2/tembrix-cli audio-to-xwm $work/lines --loudness -16"
    set -- "$@" -n "${1}all-three" \
        "$2/tembrix-cli audio-to-xwm $work/lines --loudness -16 --limit --trim 0.25 --denoise"
    shift 2
    printf '%s\n' "$@"
}
commands=$work/commands
batches "" "$bin" >"$commands"
[ -n "${BEFORE:-}" ] && batches before- "$(realpath "$BEFORE")" >>"$commands"

echo "== $count two-second voice lines, $(nproc) at once"
# The outputs are removed before each run, so that every run writes into the same folder. A
# batch takes about a second: ten runs and a warm-up keep the medians steady on a busy machine.
tr '\n' '\0' <"$commands" | xargs -0 hyperfine --warmup 1 --runs "${RUNS:-10}" \
    --export-json "$work/voice.json" --prepare "find $work/lines -name '*.xwm' -delete" \
    >/dev/null
for prefix in "" ${BEFORE:+before-}; do
    echo "== ${prefix:-this build}"
    python3 bench/medians.py "$work/voice.json" "${prefix}none" "$count" |
        grep -E "^${prefix}(none|trim-denoise|loudness|all-three):"
    python3 bench/medians.py "$work/voice.json" "${prefix}loudness" "$count" |
        grep "^${prefix}all-three:" | sed 's/^/against loudness alone: /'
done
