#!/usr/bin/env bash
# Renders every installed manual page as man does in the C locale (plain ASCII) and in a UTF-8
# locale, and checks that the menu captions survive: the English pages name each menu by its
# Japanese caption (its reading in Latin letters where the output is ASCII) and its English
# meaning, the Japanese pages in Japanese. No page may make man or groff warn, as lintian checks.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
prefix=/some/prefix
DESTDIR=$out/root cmake --install "$build" --component system --prefix "$prefix" >"$out/install.log" ||
    { cat "$out/install.log"; exit 1; }
man_dir=$out/root$prefix/share/man

# page (under the manual folder), locale, a text its rendering must hold
cases=(
    "man6/zorvat.6.gz|C|Geemu (Game) -> Kaishi (New Game)"
    "man6/zorvat.6.gz|C|Risetto (Give Up)"
    "man6/zorvat.6.gz|C|Masu-gazou (Picture)"
    "man6/zorvat.6.gz|C|Gazou o tsuika... (Add Picture...)"
    "man6/zorvat.6.gz|C.UTF-8|ゲーム (Game) → 開始 (New Game)"
    "man6/zorvat.6.gz|C.UTF-8|リセット (Give Up)"
    "man6/zorvat.6.gz|C.UTF-8|マス画像 (Picture)"
    "man6/zorvat.6.gz|C.UTF-8|画像を追加... (Add Picture...)"
    "man6/zorvat.6.gz|C.UTF-8|LANGUAGE=de zorvat"
    "man6/quendle.6.gz|C|Geemu (Game) -> Kaishi (New Game)"
    "man6/quendle.6.gz|C|Gibuappu (Give Up)"
    "man6/quendle.6.gz|C|Moto ni modosu (Undo)"
    "man6/quendle.6.gz|C.UTF-8|ゲーム (Game) → 開始 (New Game)"
    "man6/quendle.6.gz|C.UTF-8|ギブアップ (Give Up)"
    "man6/quendle.6.gz|C.UTF-8|元に戻す (Undo)"
    "man6/quendle.6.gz|C.UTF-8|LANGUAGE=de quendle"
    'ja/man6/zorvat.6.gz|C.UTF-8|“ゲーム” → “開始”'
    "ja/man6/zorvat.6.gz|C.UTF-8|スライドパズル"
    "ja/man6/zorvat.6.gz|C.UTF-8|LANGUAGE=ja zorvat は日本語で起動します。"
    'ja/man6/quendle.6.gz|C.UTF-8|“ゲーム” → “開始”'
    'ja/man6/quendle.6.gz|C.UTF-8|“元に戻す”'
    "ja/man6/quendle.6.gz|C.UTF-8|LANGUAGE=ja quendle は日本語で起動します。"
)

# A page as man shows it in the locale, on one line with single spaces: no hyphenation or
# justification, so a text is found wherever the lines happen to break.
render() {
    env -u LANGUAGE LC_ALL="$2" MANWIDTH=100 man --nh --nj --warnings -l "$man_dir/$1" \
        2>"$out/warnings" | tr -s ' \n' '  '
    if [ -s "$out/warnings" ]; then
        echo "$1 in the locale $2: man or groff warns:" >&2
        cat "$out/warnings" >&2
        return 1
    fi
}

status=0
for case in "${cases[@]}"; do
    IFS='|' read -r page locale text <<<"$case"
    shown=$(render "$page" "$locale") || { status=1; continue; }
    if ! grep -qF -- "$text" <<<"$shown"; then
        echo "$page in the locale $locale does not show: $text" >&2
        status=1
    fi
done

# Lintian's own check (manpage-has-errors-from-man), on every installed page.
while IFS= read -r page; do
    LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" \
        >/dev/null 2>"$out/lintian-style"
    if [ -s "$out/lintian-style" ]; then
        echo "${page#"$man_dir/"}: man reports, as lintian would see it:" >&2
        cat "$out/lintian-style" >&2
        status=1
    fi
done < <(find "$man_dir" -name '*.6.gz' | sort)
[ "$status" = 0 ] || exit 1
echo "manual pages show their menu captions in the C and UTF-8 locales"
