#!/bin/sh
# tembrix-cli.exe, fuztool.exe and xwmaconv.exe at wine's console, on a pseudo-terminal that
# script(1) makes: the Chinese and the quotes in what they write there come back as written,
# not as the bytes of another code page. Arguments: the wine runner, the three programs and a
# scratch folder on the Linux side, which wine reaches as drive Z:.
set -eu
run=$1 cli=$2 fuztool=$3 xwmaconv=$4 folder=$5
if ! command -v script >/dev/null; then
    echo "script(1) is missing: no pseudo-terminal to run the programs on"
    exit 77
fi
rm -rf "$folder"
voices="$folder/声音 文件夹"
mkdir -p "$voices"

# What the program wrote to the terminal, without the console's control sequences and with the
# lines it wrapped joined again.
at_console() {
    script -qec "$*" /dev/null </dev/null | sed 's/\x1b\[[?0-9;]*[A-Za-z]//g' | tr -d '\r\n'
}

expect() {
    case "$2" in
    *"$3"*) ;;
    *)
        echo "$1 did not write \"$3\" to the console; it wrote:"
        echo "$2"
        exit 1
        ;;
    esac
}

shown=$(at_console "'$run' '$cli' unpack 'Z:$voices'")
expect tembrix-cli "$shown" "“Z:$voices”"
shown=$(at_console "'$run' '$fuztool' -e 'Z:$voices/台词.fuz'")
expect fuztool "$shown" "'Z:$voices/台词.fuz' does not exist"
shown=$(at_console "'$run' '$xwmaconv' 'Z:$voices/台词.xwm' 'Z:$voices/台词.wav'")
expect xwmaconv "$shown" "Error: Z:$voices/台词.xwm: cannot read the file"
rm -rf "$folder"
