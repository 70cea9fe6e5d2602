#!/bin/sh
# Smoke test of Tembrix.exe under wine: in wine's virtual desktop on a private Xvfb display,
# the unpack command runs over a folder with three containers, one with a Chinese name. The
# outputs are checked, and screenshots of the dialog and of the completion message are kept
# in the shots folder for a person to look at.
# Usage: windows-gui-smoke.sh <Tembrix.exe> <shots folder>
set -eu
exe=$1
shots=$2
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/wine-env.sh"

fail() { echo "GUI smoke test: $*" >&2; exit 1; }

# Chinese captions need a face with the characters; the dialog font names a substitute.
for face in "MS Shell Dlg" "MS Shell Dlg 2"; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
        /v "$face" /t REG_SZ /d "Noto Sans CJK SC" /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' \
        /v "$face" /t REG_SZ /d "Noto Sans CJK SC" /f >/dev/null 2>&1
done

work=$(mktemp -d)
# The server picks a free display itself and names it once it accepts connections.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
    wineserver -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/program" "$work/in.d" "$shots"
cp "$exe" "$work/program/Tembrix.exe"
# Containers: "FUZE", version 1, the LIP length, the LIP block, the XWM block.
printf 'FUZE\001\000\000\000\004\000\000\000lip0xwm0' >"$work/in.d/声音 一.fuz"
printf 'FUZE\001\000\000\000\004\000\000\000lip1xwm1' >"$work/in.d/plain.fuz"
printf 'FUZE\001\000\000\000\004\000\000\000lip2xwm2' >"$work/in.d/dot.in.name.FUZ"

wait_for() { # seconds, then a command that succeeds when the wait is over
    seconds=$1
    shift
    while ! "$@" >/dev/null 2>&1; do
        seconds=$((seconds - 1))
        [ "$seconds" -gt 0 ] || return 1
        sleep 1
    done
}
wait_for 30 test -s "$work/display" || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=":$(cat "$work/display")"

outputs_written() {
    [ "$(cat "$work/in.d/声音 一.lip" "$work/in.d/plain.xwm" "$work/in.d/dot.in.name.lip")" = "lip0xwm1lip2" ]
}
tool_removed() { [ "$(ls -A "$work/program")" = "Tembrix.exe" ]; }
screen() { import -window root rgb:- | md5sum; }
screen_differs_from() { [ "$(screen)" != "$1" ]; }
# The bare desktop is one colour; the drawn dialog has many.
dialog_drawn() { [ "$(import -window root png:- | identify -format %k -)" -gt 20 ]; }

# The desktop starts with a wineserver of its own, one that sees the display.
wineserver -w
start_desktop() {
    (cd "$work/program" && wine explorer /desktop=smoke,1024x768 Tembrix.exe >>"$work/wine.log" 2>&1 &)
    wait_for 45 xdotool search --name smoke
}
if ! start_desktop; then
    echo "GUI smoke test: no wine desktop after 45 s; starting it once more" >&2
    wineserver -k 2>/dev/null || true
    wineserver -w
    start_desktop || { tail -n 40 "$work/xvfb.log" "$work/wine.log" >&2; fail "no wine desktop"; }
fi
wait_for 60 dialog_drawn || fail "the main dialog was not drawn"
sleep 2
import -window root "$shots/1-main-dialog.png"
main_dialog=$(screen)
# The unpack button holds the focus: Enter clicks it, and the folder prompt opens.
xdotool key Return
wait_for 60 screen_differs_from "$main_dialog" || fail "the folder prompt did not open"
sleep 2
import -window root "$shots/2-folder-prompt.png"
xdotool type --delay 40 "Z:$(echo "$work/in.d" | tr / '\\')"
xdotool key Return
wait_for 60 outputs_written || fail "the outputs were not written"
sleep 2
import -window root "$shots/3-completion-message.png"
xdotool key Return
wait_for 20 tool_removed || fail "the tool was left in the program folder"
xdotool key Escape
echo "GUI smoke test passed; screenshots in $shots"
