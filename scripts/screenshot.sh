#!/bin/sh
# Photographs the main window on a virtual X server, for the README.
#   scripts/screenshot.sh [LANG] [PNG]      defaults: en_US.UTF-8 doc/main-window.png
# Needs xvfb, xdotool and imagemagick (scripts/install-deps.sh --screenshot) and a built
# build/bin/Tembrix (or the program named by TEMBRIX).
set -eu
lang=${1:-en_US.UTF-8}
out=${2:-doc/main-window.png}
program=${TEMBRIX:-build/bin/Tembrix}

xvfb-run -a -s "-screen 0 1024x768x24" sh -eu -c '
    LANGUAGE= LC_ALL= LC_MESSAGES= LANG="$1" "$3" &
    pid=$!
    trap "kill $pid 2>/dev/null" EXIT
    window=$(xdotool search --sync --onlyvisible --name "^Tembrixv1.0\$" | head -n 1)
    sleep 1
    import -window "$window" -strip -colors 64 "$2"
' sh "$lang" "$out" "$program"
echo "$out"
