#!/bin/sh
# Runs a Windows test program that opens windows under wine, on a private Xvfb display whose
# screen is set to the given dots per inch; 1280x1024 unless TEMBRIX_TEST_SCREEN gives another
# (e.g. 1280x900x24).
# Usage: windows-gui-test.sh <dpi> <program.exe> [arguments...]
set -eu
dpi=$1
shift
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/wine-env.sh"

screen=${TEMBRIX_TEST_SCREEN:-1280x1024x24}
. "$repo/scripts/wine-display.sh"

# The screen's resolution is read when the wine server starts, so it starts afresh here.
wineserver -k 2>/dev/null || true
wineserver -w
hex=$(printf '0x%x' "$dpi")
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$hex" /f >/dev/null 2>&1
wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
    /v LogPixels /t REG_DWORD /d "$hex" /f >/dev/null 2>&1
# Chinese captions need a face with the characters; the dialog font names a substitute.
for face in "MS Shell Dlg" "MS Shell Dlg 2"; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
        /v "$face" /t REG_SZ /d "Noto Sans CJK SC" /f >/dev/null 2>&1
done
wineserver -w
wine "$@"
