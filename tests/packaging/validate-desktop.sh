#!/usr/bin/env bash
# Validates the generated desktop entries and the AppStream metainfo files.
set -euo pipefail
generated=$1
sources=$2
for game in Zorvat Quendle; do
    desktop-file-validate "$generated/org.halvoria.$game.desktop"
    # Pedantic validation with nothing left to say but two known notes: the id keeps its capital
    # letter, since it pairs the entry with the Wayland app id and the X11 window class; and
    # Debian 12's AppStream 0.16 does not know <developer> yet, which AppStream 1.0 reads in place
    # of the deprecated <developer_name>.
    report=$(appstreamcli validate --no-net --pedantic "$sources/org.halvoria.$game.metainfo.xml")
    echo "$report"
    unexpected=$(grep -E '^[EWIP]: ' <<<"$report" |
        grep -Ev ': (cid-contains-uppercase-letter org\.halvoria\.|unknown-tag developer$)' || true)
    if [ -n "$unexpected" ]; then
        echo "metainfo of $game: unexpected validator notes:" >&2
        echo "$unexpected" >&2
        exit 1
    fi
    for tag in '<developer id="org.halvoria">' '<branding>' '<control>keyboard</control>' \
        '<control>pointing</control>' '<display_length compare="ge">' '<content_rating'; do
        grep -qF "$tag" "$sources/org.halvoria.$game.metainfo.xml" ||
            { echo "metainfo of $game lacks $tag" >&2; exit 1; }
    done
    ! grep -q '<developer_name>' "$sources/org.halvoria.$game.metainfo.xml" ||
        { echo "metainfo of $game still has the deprecated <developer_name>" >&2; exit 1; }
    command=$(tr '[:upper:]' '[:lower:]' <<<"$game")
    grep -qx "Exec=/usr/games/$command" "$generated/org.halvoria.$game.desktop"
    # The window's X11 class is the program's name (the Wayland app id is the entry's own name).
    grep -qx "StartupWMClass=$game" "$generated/org.halvoria.$game.desktop"
    grep -q '^Name\[ja\]=' "$generated/org.halvoria.$game.desktop"
done
echo "desktop entries and metainfo valid"
