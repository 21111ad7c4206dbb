#!/usr/bin/env bash
# End-to-end run of Zorvat's hint under Xvfb, read through AT-SPI as a screen reader would: F2 at
# 4 x 4, H held down (one press after another) until the congratulation box; the moves shown equal
# the shortest length the first hint announced, no best score is stored, and the records count
# the game as started, finished and assisted, with no fewest slides or shortest time. A second
# game, closed during its first hint, counts as started only.
# Usage: zorvat_hint.sh PATH/TO/Zorvat
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# shellcheck source=lib.sh
source "$here/lib.sh"
in_private_session_bus "$@"
zorvat=${1:?usage: zorvat_hint.sh PATH/TO/Zorvat}

start_screen_reader_run "$zorvat"
# Enough shuffle slides for a way of some length, an odd number so the picture is never whole.
printf '[Mirelda]\nRefreshTimes=41\nPanelSize=4\nMusic=False\n' >"$XDG_CONFIG_HOME/Halvoria.ini"

/usr/bin/python3 "$here/zorvat_hint.py" "$folder"
! grep -Eq '^HiScore[0-9]=[1-9]' "$XDG_CONFIG_HOME/Halvoria.ini" ||
    fail "a game finished by hints stored a best score"
for expected in Started4=2 Finished4=1 AssistedFinished4=1; do
    key=${expected%=*}
    value=$(stored ZorvatRecords "$key")
    [ "$value" == "${expected#*=}" ] || fail "records: $key is '$value', not ${expected#*=}"
done
for key in GivenUp4 FewestSlides4 ShortestTime4 BestScore4; do
    value=$(stored ZorvatRecords "$key")
    [ -z "$value" ] || fail "records: the assisted game set $key to '$value'"
done
echo "hint: a 4 x 4 game finished by H along a shortest way, no best score stored, records updated"
