#!/bin/sh
# Peak memory of the batch run over 50,000 containers spread over a 100-level folder tree:
# unpacking them all (every run succeeds), then packing their sound without its lip (every
# run fails). Memory should follow the number of files, not how deep they lie.
set -eu
cd "$(dirname "$0")/.."
bin=${BIN:-build/bin}
count=${COUNT:-50000}
levels=${LEVELS:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'lip' > "$work/one.lip"
printf 'xwm' > "$work/one.xwm"
"$bin/fuztool" -c "$work/one.fuz" "$work/one.lip" "$work/one.xwm"
python3 - "$work/one.fuz" "$work/tree" "$count" "$levels" <<'PY'
import os, sys
container, folder, count, levels = open(sys.argv[1], "rb").read(), sys.argv[2], *map(int, sys.argv[3:])
for level in range(1, levels + 1):
    folder = os.path.join(folder, f"level-{level}")
    os.makedirs(folder)
    for n in range(count // levels):
        with open(os.path.join(folder, f"voice-line-{n}.fuz"), "wb") as out:
            out.write(container)
PY

peak() {
    /usr/bin/time -v "$bin/batch_driver" "$1" "$work/tree" --subfolders 2>&1 >/dev/null |
        sed -n 's/.*Maximum resident set size (kbytes): //p'
}
echo "peak RSS, unpacking $count containers in $levels levels: $(peak 1000) KiB"
find "$work/tree" -name '*.lip' -delete
echo "peak RSS, packing $count sounds without lip (all fail): $(peak 1002) KiB"
