#!/bin/sh
# The check next to converting: 2,000 voice lines (a 2 s X.xwm with its X.lip each) through
# tembrix-cli, `check` against `xwm-to-wav`, as many processes as cores (goal: the check costs
# no more than the conversion).
set -eu
cd "$(dirname "$0")/.."
bin=$(realpath "${BIN:-build/bin}")
count=${COUNT:-2000}
work=$(mktemp -d "${TMPDIR:-/tmp}/check-voice-lines-XXXXXX")
trap 'rm -rf "$work"' EXIT

espeak-ng -w "$work/voice.wav" "Stand aside, traveller. I have business in this hall."
sox "$work/voice.wav" -r 44100 "$work/line.wav" trim 0 2
"$bin/xwmaconv" -b 32000 "$work/line.wav" "$work/line.xwm" >/dev/null
head -c 2048 /dev/urandom >"$work/line.lip"
mkdir "$work/lines"
seq 1 "$count" | xargs -P"$(nproc)" -I{} cp "$work/line.xwm" "$work/lines/{}.xwm"
seq 1 "$count" | xargs -P"$(nproc)" -I{} cp "$work/line.lip" "$work/lines/{}.lip"

echo "== $count voice lines (X.xwm and X.lip), $(nproc) at once"
# The conversion's WAV files are removed before each run, so that both see the same folder.
hyperfine --runs "${RUNS:-3}" --export-json "$work/check.json" \
    --prepare "find $work/lines -name '*.wav' -delete" \
    -n xwm-to-wav "$bin/tembrix-cli xwm-to-wav $work/lines" \
    -n check "$bin/tembrix-cli check $work/lines" >/dev/null
python3 bench/medians.py "$work/check.json" xwm-to-wav "$count"
