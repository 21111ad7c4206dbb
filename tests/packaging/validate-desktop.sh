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
    appstreamcli validate --no-net --pedantic "$sources/org.halvoria.$game.metainfo.xml"
    command=$(tr '[:upper:]' '[:lower:]' <<<"$game")
    grep -qxF "Exec=$prefix/games/$command" "$entry" || { echo "$entry: not Exec=$prefix/games/$command"; exit 1; }
    # The window's X11 class is the program's name (the Wayland app id is the entry's own name).
    grep -qx "StartupWMClass=$game" "$entry" || { echo "$entry: wrong StartupWMClass"; exit 1; }
    grep -q '^Name\[ja\]=' "$entry" || { echo "$entry: no Japanese name"; exit 1; }
done
echo "desktop entries and metainfo valid"
