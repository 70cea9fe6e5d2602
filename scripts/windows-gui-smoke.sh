#!/bin/sh
# Smoke test of Tembrix.exe under wine: in wine's virtual desktop on a private Xvfb display,
# the unpack command runs over a folder with three containers, one with a Chinese name, then
# the audio -> .fuz command over a folder with a WAV line and no .lip. The outputs are
# checked, and screenshots of the dialog and of the completion messages are kept in the shots
# folder for a person to look at.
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

screen=1024x768x24
. "$repo/scripts/wine-display.sh"
mkdir -p "$work/program" "$work/in.d" "$work/audio.d" "$shots"
cp "$exe" "$work/program/Tembrix.exe"
# Containers: "FUZE", version 1, the LIP length, the LIP block, the XWM block.
printf 'FUZE\001\000\000\000\004\000\000\000lip0xwm0' >"$work/in.d/声音 一.fuz"
printf 'FUZE\001\000\000\000\004\000\000\000lip1xwm1' >"$work/in.d/plain.fuz"
printf 'FUZE\001\000\000\000\004\000\000\000lip2xwm2' >"$work/in.d/dot.in.name.FUZ"
# Half a second of silence as a 16-bit mono 22050 Hz WAV file.
{
    printf 'RIFF\074\126\000\000WAVEfmt \020\000\000\000\001\000\001\000'
    printf '\042\126\000\000\104\254\000\000\002\000\020\000data\030\126\000\000'
    head -c 22040 /dev/zero
} >"$work/audio.d/line.wav"

wait_for() { # seconds, then a command that succeeds when the wait is over
    seconds=$1
    shift
    while ! "$@" >/dev/null 2>&1; do
        seconds=$((seconds - 1))
        [ "$seconds" -gt 0 ] || return 1
        sleep 1
    done
}

outputs_written() {
    [ "$(cat "$work/in.d/声音 一.lip" "$work/in.d/plain.xwm" "$work/in.d/dot.in.name.lip")" = "lip0xwm1lip2" ]
}
tool_removed() { [ "$(ls -A "$work/program")" = "Tembrix.exe" ]; }
# A container with an empty LIP block: the xWMA file starts at byte 12.
line_packed() {
    [ "$(head -c 24 "$work/audio.d/line.fuz" | tr -c 'A-Z' .)" = "FUZE........RIFF....XWMA" ] &&
        [ "$(ls "$work/audio.d" | tr '\n' ' ')" = "line.fuz line.wav " ]
}
screen() { import -window root rgb:- | md5sum; }
screen_differs_from() { [ "$(screen)" != "$1" ]; }
# The bare desktop is one colour; the drawn dialog has many.
dialog_drawn() { [ "$(import -window root png:- | identify -format %k -)" -gt 20 ]; }

# Types the folder into the open prompt, waits for the run's outputs (a check command), keeps a
# screenshot of the completion message, closes it and checks that the tool is gone.
answer_prompt() { # folder, check, screenshot name, failure text
    xdotool type --delay 40 "Z:$(echo "$1" | tr / '\\')"
    xdotool key Return
    wait_for 60 "$2" || fail "$4"
    sleep 2
    import -window root "$shots/$3"
    xdotool key Return
    wait_for 20 tool_removed || fail "the tool was left in the program folder"
}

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
answer_prompt "$work/in.d" outputs_written 3-completion-message.png "the outputs were not written"
# Tab goes row by row: the audio -> .fuz button ends the third row, six presses on.
main_dialog=$(screen)
xdotool key --delay 100 Tab Tab Tab Tab Tab Tab Return
wait_for 60 screen_differs_from "$main_dialog" || fail "the audio folder prompt did not open"
sleep 2
answer_prompt "$work/audio.d" line_packed 4-audio-completion-message.png \
    "the audio line was not packed into line.fuz"
xdotool key Escape
echo "GUI smoke test passed; screenshots in $shots"
