# Sourced by the scripts that show Windows programs under wine, after wine-env.sh: a work
# folder in $work and a private Xvfb display with the screen $screen (e.g. 1024x768x24) in
# DISPLAY. When the script ends, the wine server, the display and the folder go with it.
work=$(mktemp -d)
# The server picks a free display itself and names it once it accepts connections.
Xvfb -displayfd 3 -nolisten tcp -screen 0 "$screen" 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
    wineserver -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
seconds=30
while [ ! -s "$work/display" ]; do
    seconds=$((seconds - 1))
    [ "$seconds" -gt 0 ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
    sleep 1
done
export DISPLAY=":$(cat "$work/display")"
