#!/bin/sh
# tembrix-cli's own cost: a run over an empty folder next to /bin/true, and unpacks of 100
# and 2,000 small containers, each a run that ends when its last tool ends. With BEFORE set
# to an earlier build's bin folder, its tembrix-cli runs in the same rounds.
set -eu
cd "$(dirname "$0")/.."
bin=$(realpath "${BIN:-build/bin}")
before=${BEFORE:+$(realpath "$BEFORE")}
work=$(mktemp -d "${TMPDIR:-/tmp}/cli-idle-XXXXXX")
trap 'rm -rf "$work"' EXIT

mkdir "$work/empty" "$work/c100" "$work/c2000"
head -c 1024 /dev/urandom > "$work/one.lip"
head -c 39924 /dev/urandom > "$work/one.xwm"
"$bin/fuztool" -c "$work/one.fuz" "$work/one.lip" "$work/one.xwm"
seq 0 99 | xargs -I{} cp "$work/one.fuz" "$work/c100/{}.fuz"
seq 0 1999 | xargs -P"$(nproc)" -I{} cp "$work/one.fuz" "$work/c2000/{}.fuz"

# Each build runs from a copy of its own, so the tools it writes land in a folder of ours.
for build in after ${before:+before}; do
    mkdir "$work/$build"
    from=$bin
    [ "$build" = before ] && from=$before
    cp "$from/tembrix-cli" "$work/$build/"
done

commands() {
    command=$1 folder=$2
    set -- -n true "/bin/true $work/$folder"
    for build in after ${before:+before}; do
        set -- "$@" -n "$build" "$work/$build/tembrix-cli $command $work/$folder"
    done
    printf '%s\0' "$@"
}
round() {
    echo "-- tembrix-cli $1 over $2, $3 rounds"
    # Each round unpacks afresh: earlier outputs would make the run ask before replacing them.
    commands "$1" "$2" | xargs -0 hyperfine -N --warmup 2 --runs "$3" \
        --prepare "sh -c 'rm -f $work/$2/*.lip $work/$2/*.xwm'" --export-json "$work/result.json" \
        >/dev/null
    python3 bench/medians.py "$work/result.json" true
}
round unpack empty 30
round wav-to-xwm empty 30
round unpack c100 20
round unpack c2000 "${RUNS:-5}"

# The tool files an empty folder makes a run write, at any moment: none is needed.
for build in after ${before:+before}; do
    for command in unpack wav-to-xwm; do
        strace -f -qq -e trace=rename,renameat,renameat2 -o "$work/trace" \
            "$work/$build/tembrix-cli" "$command" "$work/empty" >/dev/null 2>&1 || true
        written=$(grep -cE '[.](fuztool|xwmaconv)-' "$work/trace" || true)
        echo "$build: tool files put in place by $command over an empty folder: $written"
    done
done
