#!/usr/bin/env bash
# End-to-end run of both games in one language under Xvfb, read through AT-SPI: the menus'
# captions, the add-picture dialog with Qt's own buttons in that language, each game played to a
# stored best score, and every box on the way with its text and buttons, all as the language's
# catalogues say. The games get the locale in LANG alone.
# Usage: language.sh PATH/TO/Zorvat PATH/TO/Quendle TRANSLATIONS_DIR LANGUAGE LOCALE
#        (LANGUAGE as the catalogues are named, say fr; LOCALE say fr_FR.UTF-8)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# shellcheck source=lib.sh
source "$here/lib.sh"
in_private_session_bus "$@"
usage="usage: language.sh PATH/TO/Zorvat PATH/TO/Quendle TRANSLATIONS_DIR LANGUAGE LOCALE"
zorvat=${1:?$usage}
quendle=${2:?$usage}
translations=${3:?$usage}
language=${4:?$usage}
locale=${5:?$usage}

start_screen_reader_run "$zorvat" "$quendle"
# Zorvat starts solved, so its moves are known in advance.
printf '[Mirelda]\nRefreshTimes=0\nMusic=False\n[Colvane]\nMusic=False\n' >"$XDG_CONFIG_HOME/Halvoria.ini"

# The games alone speak the language: lib.sh keeps everything else in C.UTF-8.
/usr/bin/python3 "$here/language.py" "$folder" "$translations" "$language" "$locale"
grep -Eqx 'HiScore1=[1-9][0-9]*' "$XDG_CONFIG_HOME/Halvoria.ini" || fail "Zorvat's best score was not stored"
grep -Eqx 'Hiscore=[1-9][0-9]*' "$XDG_CONFIG_HOME/Halvoria.ini" || fail "Quendle's best score was not stored"
echo "language: both games read and played in $language under LANG=$locale"
