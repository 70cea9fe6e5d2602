# Sourced by the scripts that run Windows programs under wine for the tests: a private prefix
# (made once, about 30 s), no debug chatter, no desktop integration, and a UTF-8 locale.
export WINEPREFIX="${TEMBRIX_WINEPREFIX:-${HOME:-/tmp}/.cache/tembrix-wine}"
# Wine turns Unix file names into UTF-16 by the locale's charset: the tests' names are UTF-8.
# A test of the Chinese interface names a Chinese UTF-8 locale instead (TEMBRIX_WINE_LOCALE).
export LC_ALL="${TEMBRIX_WINE_LOCALE:-C.UTF-8}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=}"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
    wineserver --wait || true
fi
