#!/bin/sh
# Runs a Windows program under wine for the tests, in the environment of wine-env.sh.
set -eu
. "$(dirname "$0")/wine-env.sh"
exec wine "$@"
