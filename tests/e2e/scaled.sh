#!/usr/bin/env bash
# End-to-end run of one game under Xvfb at a Qt scale factor (2, or 1.5): the window is that many
# times its size, the board's pictures are drawn at the screen's pixels, not blown up, and the game
# is played by real clicks at the scaled places to a stored best score.
# Usage: scaled.sh Zorvat|Quendle SCALE PATH/TO/PROGRAM
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"

game=${1:?usage: scaled.sh Zorvat|Quendle SCALE PROGRAM}
scale=${2:?usage: scaled.sh Zorvat|Quendle SCALE PROGRAM}
program=${3:?usage: scaled.sh Zorvat|Quendle SCALE PROGRAM}
export QT_SCALE_FACTOR=$scale E2E_SCREEN=2048x1536
# A logical length in device pixels, rounded.
px() { awk -v v="$1" -v s="$scale" 'BEGIN {printf "%d", v * s + 0.5}'; }

# Fails when the region (WxH+X+Y) of a screenshot is a picture of half the density blown up: at a
# whole scale, every device pixel then equals its neighbour of the same pair.
expect_sharp() {
    local shot=$1 crop=$2 what=$3 differing
    [ "$scale" = 2 ] || return 0
    /usr/bin/convert "$shot" -crop "$crop" +repage "$shots/region.png"
    /usr/bin/convert "$shots/region.png" -sample 50% -sample 200% "$shots/doubled.png"
    differing=$(/usr/bin/compare -metric AE "$shots/region.png" "$shots/doubled.png" null: 2>&1 || true)
    local total
    total=$(/usr/bin/convert "$shots/region.png" -format '%[fx:w*h]' info:)
    awk -v d="$differing" -v t="$total" 'BEGIN {exit !(d > t / 4)}' ||
        fail "$what looks blown up: only $differing of $total device pixels differ from the doubled copy"
    echo "$what: $differing of $total device pixels differ from a doubled copy"
}

start_game_run "$program"
case $game in
Zorvat)
    E2E_TITLE=Mirelda
    printf '[Mirelda]\nRefreshTimes=0\n' >"$ini"
    open_game Zorvat
    measure_game_window "$(px 626)" "$(px 433)"
    board="$(px 399)x$(px 399)+$(px 15)+$((menu + $(px 15)))"
    wait_painted "$win" "$shots/start.png"
    expect_sharp "$shots/start.png" "$board" "the built-in picture"
    start_board=$(region "$shots/start.png" "$board")
    xdotool key F2
    wait_region "$win" "$shots/dealt.png" "$board" != "$start_board" "F2 drew no board"
    # The solved board: one press on the top-left panel completes it.
    xdotool mousemove --window "$win" "$(px 65)" $((menu + $(px 65))) click 1
    box=$(other_window "$win")
    focus_window "$box"
    xdotool key Return
    wait_gone "$box"
    focus_window "$win"
    xdotool key F4
    wait_exit "$pid"
    best=$(stored Mirelda HiScore1)
    [[ "$best" =~ ^[0-9]+$ ]] && [ "$best" -ge 1000 ] || fail "HiScore1 is '$best'"
    ;;
Quendle)
    E2E_TITLE=Colvane
    open_game Quendle
    measure_game_window "$(px 520)" "$(px 293)"
    board="$(px 500)x$(px 250)+$(px 10)+$((menu + $(px 10)))"
    wait_painted "$win" "$shots/start.png"
    empty_board=$(region "$shots/start.png" "$board")
    xdotool key F2
    wait_region "$win" "$shots/dealt.png" "$board" != "$empty_board" "F2 drew no board"
    wait_painted "$win" "$shots/dealt.png"
    expect_sharp "$shots/dealt.png" "$board" "the coins"
    dealt_board=$(region "$shots/dealt.png" "$board")
    for x in 1 4 7 10 13 16 19 2 5 8 11 14 17; do
        for y in 9 6 3; do
            xdotool mousemove --window "$win" "$(px $((10 + 25 * x + 12)))" \
                $((menu + $(px $((10 + 25 * y + 12))))) click 1
        done
    done
    wait_region "$win" "$shots/clicked.png" "$board" != "$dealt_board" "no click removed a group"
    # Give up: Return answers Yes, then the box with the score; a fresh store takes it as the best.
    focus_window "$win"
    xdotool key F3
    for _ in 1 2; do
        box=$(other_window "$win")
        focus_window "$box"
        xdotool key Return
        wait_gone "$box"
    done
    wait_region "$win" "$shots/given-up.png" "$board" = "$empty_board" "the give-up left the board"
    focus_window "$win"
    xdotool key F4
    wait_exit "$pid"
    best=$(stored Colvane Hiscore)
    [[ "$best" =~ ^[1-9][0-9]*$ ]] || fail "stored Hiscore is '$best'"
    ;;
*) fail "no game $game" ;;
esac
echo "ok: $game at scale $scale played to a stored best of $best"
