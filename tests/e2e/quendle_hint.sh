#!/usr/bin/env bash
# End-to-end run of Quendle's hint under Xvfb: a game played by H and Space alone until no group
# is left or the board is clear, then F3; every step is read through AT-SPI as a screen reader
# reads it, and the assisted game leaves no best score in the settings file; its records count it
# as started, assisted, and cleared or given up, with no best of either.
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
for key in Started Assisted; do
    value=$(stored QuendleRecords "$key")
    [ "$value" == "1" ] || fail "records: $key is '$value', not 1"
done
cleared=$(stored QuendleRecords Cleared)
given_up=$(stored QuendleRecords GivenUp)
ended=$((${cleared:-0} + ${given_up:-0}))
[ "$ended" == "1" ] || fail "records: $ended games cleared or given up, not 1"
for key in BestClear BestGiveUp BestScore; do
    value=$(stored QuendleRecords "$key")
    [ -z "$value" ] || fail "records: the assisted game set $key to '$value'"
done
echo "e2e.quendle_hint: a game played by hints alone, no best stored, records updated"
