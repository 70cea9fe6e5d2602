#!/bin/sh
# cpu-time.sh FILE COMMAND...: runs COMMAND and appends the CPU time it and its children took
# (user + system, in seconds) to FILE, a line a run, so that a bench can take the median of the
# CPU times where hyperfine gives only their mean, which one disturbed run moves. Exits with
# COMMAND's status, so that hyperfine still stops at a failing run.
out=$1
shift
"$@" >/dev/null
status=$?
times >"$out.times"
awk 'NR == 2 { split($1 "" $2, t, /[ms]/); print t[1] * 60 + t[2] + t[3] * 60 + t[4] }' \
    "$out.times" >>"$out"
exit $status
