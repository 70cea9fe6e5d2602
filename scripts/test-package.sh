#!/bin/sh
# Installs a built package into a clean Debian 12 chroot, starts the installed program on a
# virtual X server as an ordinary user, runs its unpack command on one container through the
# dialog, closes it with Escape, and removes the package again, checking that nothing is left.
#   scripts/test-package.sh [DEB] [CHROOT]   defaults: build/tembrix_*_amd64.deb /var/tmp/tembrix-chroot
# Needs root and the Debian archive; the chroot is made with debootstrap on first use and kept.
set -eu
deb=$(realpath "${1:-$(ls build/tembrix_*_amd64.deb | tail -n 1)}")
root=${2:-/var/tmp/tembrix-chroot}

[ "$(id -u)" -eq 0 ] || { echo "run as root"; exit 1; }
command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap
[ -x "$root/bin/sh" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian

mount --bind /dev "$root/dev"
mount -t proc proc "$root/proc"
trap 'umount "$root/proc" "$root/dev"' EXIT
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

cp "$deb" "$root/tmp/tembrix.deb"
in_root apt-get update -qq
echo "== installing the package alone, without recommended packages"
in_root apt-get install -y -qq --no-install-recommends /tmp/tembrix.deb >/dev/null
for program in Tembrix fuztool xwmaconv; do
    if in_root ldd "/usr/bin/$program" | grep "not found"; then exit 1; fi
done
in_root grep -x 'Exec="/usr/bin/Tembrix"' /usr/share/applications/tembrix.desktop

echo "== driving the installed program"
in_root apt-get install -y -qq --no-install-recommends xvfb xauth xdotool >/dev/null
in_root id tester >/dev/null 2>&1 || in_root useradd --create-home tester
in_root rm -rf /home/tester/voices
in_root mkdir -p /home/tester/voices
printf 'FUZE\001\000\000\000\003\000\000\000LIPXWM-DATA' > "$root/home/tester/voices/line.fuz"
in_root chown -R tester /home/tester/voices
cat > "$root/tmp/drive.sh" <<'DRIVE'
#!/bin/sh
set -eu
# Windows come and go while xdotool looks at them, so a failed look is simply repeated.
wait_for() {
    for _ in $(seq 150); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    echo "no window named $1"; exit 1
}
LANG=en_US.UTF-8 Tembrix & pid=$!
wait_for '^Tembrixv1.0$'
sleep 1
xdotool key space                       # the first button has the focus: unpack
wait_for '^Choose the source folder$'
sleep 1
xdotool type "$HOME/voices/"
xdotool key Return                      # chooses the folder and runs the command
wait_for '^Tembrix$'                    # the completion message
sleep 1
xdotool key Return
sleep 1
xdotool key Escape                      # closes the dialog and ends the program
wait $pid
DRIVE
chmod +x "$root/tmp/drive.sh"
in_root timeout 120 runuser -u tester -- env HOME=/home/tester xvfb-run -a /tmp/drive.sh
test "$(cat "$root/home/tester/voices/line.lip")" = LIP
test "$(cat "$root/home/tester/voices/line.xwm")" = XWM-DATA
echo "unpacked line.fuz into line.lip and line.xwm; the program ended on Escape"

echo "== removing the package"
files=$(in_root dpkg -L tembrix | grep -v '/$' || true)
in_root apt-get purge -y -qq tembrix >/dev/null
for file in $files; do
    if [ -e "$root$file" ] && [ ! -d "$root$file" ]; then echo "left behind: $file"; exit 1; fi
done
if ls -A "$root/usr/bin" | grep -E '^\.(fuztool|xwmaconv)'; then exit 1; fi
in_root dpkg -s tembrix >/dev/null 2>&1 && { echo "still installed"; exit 1; }
echo "package installed, ran and was removed cleanly"
