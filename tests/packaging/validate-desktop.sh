#!/usr/bin/env bash
# Validates the desktop entries as installed and the AppStream metainfo files. The entries are
# installed into a scratch prefix: their command must be that prefix's.
set -euo pipefail
build=$1
sources=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
prefix=/some/prefix
DESTDIR=$out/root cmake --install "$build" --component system --prefix "$prefix" >"$out/install.log" ||
    { cat "$out/install.log"; exit 1; }
for game in Zorvat Quendle; do
    entry=$out/root$prefix/share/applications/org.halvoria.$game.desktop
    desktop-file-validate "$entry"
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
    grep -qxF "Exec=$prefix/games/$command" "$entry" || { echo "$entry: not Exec=$prefix/games/$command"; exit 1; }
    # The window's X11 class is the program's name (the Wayland app id is the entry's own name).
    grep -qx "StartupWMClass=$game" "$entry" || { echo "$entry: wrong StartupWMClass"; exit 1; }
    grep -q '^Name\[ja\]=' "$entry" || { echo "$entry: no Japanese name"; exit 1; }
    # Every shipped language: the entry's generic name, comment and keywords; the metainfo's
    # summary, each paragraph of the description, and a line in <languages>.
    metainfo=$sources/org.halvoria.$game.metainfo.xml
    description=$(sed -n '/<description>/,/<\/description>/p;/<\/description>/q' "$metainfo")
    paragraphs=$(grep -c '<p>' <<<"$description")
    for lang in ja de fr es it pt_BR; do
        for key in GenericName Comment Keywords; do
            grep -q "^$key\[$lang\]=." "$entry" || { echo "$entry: no ${key}[$lang]"; exit 1; }
        done
        grep -q "^Keywords\[$lang\]=.*;$" "$entry" || { echo "$entry: Keywords[$lang] must end with ;"; exit 1; }
        grep -qF "<summary xml:lang=\"$lang\">" "$metainfo" || { echo "metainfo of $game: no $lang summary"; exit 1; }
        translated=$(grep -c "<p xml:lang=\"$lang\">" <<<"$description" || true)
        [ "$translated" = "$paragraphs" ] ||
            { echo "metainfo of $game: $translated of $paragraphs paragraphs in $lang"; exit 1; }
    done
    for lang in ja en de fr es it pt_BR; do
        grep -qE "<lang percentage=\"[0-9]+\">$lang</lang>" "$metainfo" ||
            { echo "metainfo of $game: <languages> lacks $lang"; exit 1; }
    done
done
echo "desktop entries and metainfo valid"
