#!/usr/bin/env bash
# End-to-end run of Quendle's hint under Xvfb: a game played by H and Space alone until no group
# is left or the board is clear, then F3; every step is read through AT-SPI as a screen reader
# reads it, and the assisted game leaves no best score in the settings file.
# Usage: quendle_hint.sh PATH/TO/Quendle
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# shellcheck source=lib.sh
source "$here/lib.sh"
in_private_session_bus "$@"
quendle=${1:?usage: quendle_hint.sh PATH/TO/Quendle}

start_screen_reader_run "$quendle"
printf '[Colvane]\nMusic=False\n' >"$XDG_CONFIG_HOME/Halvoria.ini"

/usr/bin/python3 "$here/quendle_hint.py" "$folder"
hiscore=$(stored Colvane Hiscore)
[ "$hiscore" == "0" ] || fail "the assisted game stored the best score '$hiscore'"
echo "e2e.quendle_hint: a game played by hints alone, no best stored"
