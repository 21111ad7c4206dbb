#!/usr/bin/env bash
# Installs everything under a scratch prefix and checks that every file lands under it, in the
# layout the package has, with the commands leading to the programs beside their media. DESTDIR
# keeps even a rule with an absolute destination inside the scratch folder.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
prefix=/some/prefix
root=$out/root
for component in game system; do
    DESTDIR=$root cmake --install "$build" --component "$component" --prefix "$prefix" \
        >"$out/$component.log" || { cat "$out/$component.log"; exit 1; }
    # cmake --install names every file it writes; none may lie outside the prefix.
    if grep -E '^-- (Installing|Up-to-date): ' "$out/$component.log" | grep -vF -- ": $root$prefix/"; then
        echo "the $component component installs outside the prefix $prefix (above)"
        exit 1
    fi
done
status=0
for path in lib/games/halvoria/Zorvat lib/games/halvoria/Quendle lib/games/halvoria/halvoria-media.so \
    lib/games/halvoria/music.mid lib/games/halvoria/music2.mid 'lib/games/halvoria/poka!.wav' \
    share/applications/org.halvoria.Zorvat.desktop share/man/man6/zorvat.6.gz \
    share/icons/hicolor/48x48/apps/org.halvoria.Quendle.png share/doc/halvoria-games/copyright; do
    [ -e "$root$prefix/$path" ] || { echo "missing under the prefix: $path"; status=1; }
done
for command in zorvat quendle; do
    target=$(readlink -f "$root$prefix/games/$command")
    [[ "$target" == "$root$prefix/lib/games/halvoria/"* && -x "$target" ]] ||
        { echo "$prefix/games/$command leads to ${target:-nothing}, not a program in the game folder"; status=1; }
done
[ "$status" = 0 ] || exit 1
echo "everything installs under the prefix $prefix"
