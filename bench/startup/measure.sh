#!/usr/bin/env bash
# Start-up, memory, press-to-screen latency and CPU of both games under Xvfb, as a desktop session
# sees them, against a bare Qt window with a menu bar and against Debian's peer games, all in one
# run, and the table of goals with each figure and whether it is met.
#
# Method:
# - a session bus with the accessibility bus running (as on every GNOME or KDE desktop), so Qt and
#   GTK connect their accessibility bridges at start as they do there;
# - a warm X server: each program runs once unmeasured first, so no program pays the server's
#   one-off costs (a desktop's server never resets);
# - interleaved rounds (bare, Zorvat, fifteen, Quendle, samegame, then each game under C.UTF-8,
#   de_DE.UTF-8 and ja_JP.UTF-8, bare, ...), so drift of a shared machine falls on all programs
#   alike; each ratio is the median of the per-round ratios, and each language's cost the median
#   of the per-round differences from C.UTF-8;
# - memory 1 s after start: resident (RSS, shared library pages included) and private (RssAnon);
# - both games once more in every round at QT_SCALE_FACTOR=2, a high-density screen, against
#   themselves at 1;
# - press-to-screen: a real X button press (XTest) until the board's changed pixels are on the
#   server (XDamage), PRESSES times a case, p50 and p99.
# usage: measure.sh TOP BUILD        (RUNS rounds, 7 by default; PRESSES presses a case, 200)
set -euo pipefail
top=$1
build=$2
RUNS=${RUNS:-7}
PRESSES=${PRESSES:-200}

if [ -z "${HALVORIA_BENCH_SESSION:-}" ]; then
    if command -v dbus-run-session >/dev/null; then
        export HALVORIA_BENCH_SESSION=bus
        exec dbus-run-session -- bash "$0" "$@"
    fi
    echo "measure: dbus-run-session is missing (package dbus); measuring without a session bus" >&2
    export HALVORIA_BENCH_SESSION=none
fi

# shellcheck source=../../tests/e2e/lib.sh
source "$top/tests/e2e/lib.sh"
# Room for the windows at scale 2; a window reaching past the screen's edge is never seen painted.
export E2E_SCREEN=${E2E_SCREEN:-2048x1536}
start_xvfb
use_private_settings
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
clk=$(getconf CLK_TCK)
tools=$build/bench-tools
# Every measuring tool is built with the benchmarks; one missing fails the run rather than leaving
# its figures out. A tool that fails during the run fails it too, after the table.
for tool in bench_bare_window bench_first_paint bench_press_host bench_press_latency; do
    [ -x "$tools/$tool" ] || { echo "measure: $tools/$tool is missing: build the benchmarks (./dev build)" >&2; exit 1; }
done
failures=()

session="no session bus"
launcher=/usr/libexec/at-spi-bus-launcher
if [ "$HALVORIA_BENCH_SESSION" = bus ]; then
    session="session bus, no accessibility bus"
    if [ -x "$launcher" ]; then
        "$launcher" --launch-immediately >/dev/null 2>&1 &
        E2E_PIDS+=($!)
        # Waits for the bus's name to appear, without starting the bus through service activation.
        if gdbus wait --session --timeout 10 org.a11y.Bus 2>/dev/null; then
            session="session bus and accessibility bus"
        fi
    fi
fi

median() { sort -g | awk '{v[NR]=$1} END {if (NR == 0) print "nan"; else if (NR % 2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }

status_kb() { awk -v key="$2:" '$1 == key {print $2}' "/proc/$1/status"; }

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b + 0 == 0 || a == "nan") print "nan"; else printf "%.2f\n", a / b}'; }

mib() { awk -v k="$1" 'BEGIN {if (k == "" || k == "nan") print "n/a"; else printf "%.1f", k / 1024}'; }

# Starts the program named p in title, command and locale (under that locale, if it names one)
# and sets FIRST_PAINT_MS to the milliseconds from launch until its window is mapped and no longer
# one flat colour, and FIRST_PAINT_PID to its pid.
first_paint() {
    local p=$1 line setting=()
    [ -n "${locale[$p]:-}" ] && setting+=("LC_ALL=${locale[$p]}")
    [ -n "${scale[$p]:-}" ] && setting+=("QT_SCALE_FACTOR=${scale[$p]}")
    line=$("$tools/bench_first_paint" "${title[$p]}" 20000 ${setting[@]:+env "${setting[@]}"} "${command[$p]}")
    FIRST_PAINT_MS=${line%% *}
    FIRST_PAINT_PID=${line##* }
}

# The program is not a child of this shell (the timing tool started it), so its end is awaited
# through a pidfd; after 10 s it is killed.
stop_program() {
    kill "$1" 2>/dev/null || return 0
    python3 -c '
import os, select, sys
try:
    fd = os.pidfd_open(int(sys.argv[1]))
except ProcessLookupError:
    sys.exit(0)
sys.exit(0 if select.select([fd], [], [], 10)[0] else 1)' "$1" || kill -KILL "$1" 2>/dev/null || true
}

programs=(bare Zorvat)
declare -A title command locale
title[bare]=BareWindow;  command[bare]="$tools/bench_bare_window"
folder=$(make_program_folder "$build/bin/Zorvat" "$E2E_TMP/game")
cp "$build/bin/Quendle" "$folder/"
title[Zorvat]=Mirelda;   command[Zorvat]="$folder/Zorvat"
title[Quendle]=Colvane;  command[Quendle]="$folder/Quendle"
# The same games on a screen of two device pixels a pixel.
declare -A scale
title[Zorvat2]=Mirelda;  command[Zorvat2]="$folder/Zorvat";  scale[Zorvat2]=2
title[Quendle2]=Colvane; command[Quendle2]="$folder/Quendle"; scale[Quendle2]=2
title[fifteen]=Fifteen;     command[fifteen]=/usr/games/sgt-fifteen
title[samegame]="Same Game"; command[samegame]=/usr/games/sgt-samegame
have_peers=false
if [ -x /usr/games/sgt-fifteen ] && [ -x /usr/games/sgt-samegame ]; then
    have_peers=true
    programs=(bare Zorvat fifteen Quendle samegame Zorvat2 Quendle2)
else
    programs=(bare Zorvat Quendle Zorvat2 Quendle2)
fi

# Each game under three locales, each started through env alike: C.UTF-8, where it speaks the
# Japanese it is written in with no catalogue of ours, and German and Japanese, whose catalogues
# (ours and Qt's own) it loads at start.
languages=(C.UTF-8 de_DE.UTF-8 ja_JP.UTF-8)
for game in Zorvat Quendle; do
    for language in "${languages[@]}"; do
        p="$game@$language"
        programs+=("$p")
        title[$p]=${title[$game]}
        command[$p]=${command[$game]}
        locale[$p]=$language
    done
done

# One run of each program, unmeasured, warms the server and the file cache.
for p in "${programs[@]}"; do
    first_paint "$p"
    stop_program "$FIRST_PAINT_PID"
done

declare -A startup rss anon
for round in $(seq "$RUNS"); do
    for p in "${programs[@]}"; do
        rm -f "$XDG_CONFIG_HOME/Halvoria.ini"
        first_paint "$p"
        pid=$FIRST_PAINT_PID
        sleep 1
        startup[$p,$round]=$FIRST_PAINT_MS
        rss[$p,$round]=$(status_kb "$pid" VmRSS)
        anon[$p,$round]=$(status_kb "$pid" RssAnon)
        stop_program "$pid"
    done
done

# The median over the rounds of one program's figure, or of the per-round ratio of two programs.
med() {
    local -n figures=$1
    local r
    for r in $(seq "$RUNS"); do echo "${figures[$2,$r]:-nan}"; done | grep -v nan | median
}
med_ratio() {
    local -n figures=$1
    local r
    for r in $(seq "$RUNS"); do
        ratio "${figures[$2,$r]:-nan}" "${figures[$3,$r]:-nan}"
    done | grep -v nan | median
}

# The median over the rounds of the per-round difference of two programs' figures.
med_diff() {
    local -n figures=$1
    local r
    for r in $(seq "$RUNS"); do
        awk -v a="${figures[$2,$r]:-nan}" -v b="${figures[$3,$r]:-nan}" \
            'BEGIN {if (a == "nan" || b == "nan") print "nan"; else printf "%.2f\n", a - b}'
    done | grep -v nan | median
}

# Press-to-screen: each case runs the real window in bench_press_host from a folder with the tunes,
# the move sound and the media module; the photo cases' folder also holds a 4000 x 3000 JPEG.
declare -A press
press_cases=()
for kind in builtin photo; do
    mkdir -p "$E2E_TMP/press-$kind"
    make_program_folder "$build/bin/Zorvat" "$E2E_TMP/press-$kind" >/dev/null
    rm -f "$E2E_TMP/press-$kind/Zorvat"
    cp "$tools/bench_press_host" "$E2E_TMP/press-$kind/"
done
convert -size 4000x3000 -seed 7 plasma:'#3060a0-#e0b070' -quality 90 "$E2E_TMP/press-photo/photo.jpg"
run_press() {
    local name=$1 kind=$2
    shift 2
    rm -f "$XDG_CONFIG_HOME/Halvoria.ini"
    press_cases+=("$name")
    local figures
    if figures=$("$tools/bench_press_latency" "$PRESSES" 10 "$E2E_TMP/press-$kind/bench_press_host" "$@"); then
        press[$name]=$figures
    else
        echo "measure: press-to-screen failed: $name" >&2
        failures+=("press-to-screen, $name")
        press[$name]="nan nan nan 0"
    fi
}
run_press "Zorvat slide, N = 4, built-in picture" builtin zorvat 4
run_press "Zorvat slide, N = 10, built-in picture" builtin zorvat 10
run_press "Zorvat slide, N = 4, 4000 × 3000 photo" photo zorvat 4 photo
run_press "Zorvat slide, N = 10, 4000 × 3000 photo" photo zorvat 10 photo
run_press "Quendle removal of a 180-tile group" builtin quendle large
run_press "Quendle removal of a pair" builtin quendle pair

# CPU while idle between games, and memory and CPU during a game with music, for the two games.
declare -A idle game_rss game_cpu
for p in Zorvat Quendle; do
    rm -f "$XDG_CONFIG_HOME/Halvoria.ini"
    first_paint "$p"
    pid=$FIRST_PAINT_PID
    sleep 1
    before=$(status_kb "$pid" VmRSS)
    c0=$(cpu_ticks "$pid")
    sleep 10
    c1=$(cpu_ticks "$pid")
    idle[$p]=$(awk -v d=$((c1 - c0)) -v hz="$clk" 'BEGIN {printf "%.2f", 100 * d / hz / 10}')
    id=$(find_window "${title[$p]}")
    focus_window "$id"
    xdotool key --window "$id" F2
    sleep 2
    c0=$(cpu_ticks "$pid")
    sleep 10
    c1=$(cpu_ticks "$pid")
    game_cpu[$p]=$(awk -v d=$((c1 - c0)) -v hz="$clk" 'BEGIN {printf "%.2f", 100 * d / hz / 10}')
    game_rss[$p]=$(( ($(status_kb "$pid" VmRSS) - before) / 1024 ))
    stop_program "$pid"
done

# "met" when every value is within its limit (value <= limit, or < for strict goals).
verdict() {
    awk -v strict="$1" 'BEGIN {ok = 1; n = 0}
        {for (i = 1; i < NF; i += 2) {n++; if ($i == "nan" || $i == "" || (strict ? $i >= $(i+1) : $i > $(i+1))) ok = 0}}
        END {print (n > 0 && ok) ? "met" : "**missed**, see docs/benchmarks.md"}'
}

zb=$(med_ratio startup Zorvat bare) qb=$(med_ratio startup Quendle bare)
zp=nan qp=nan
$have_peers && zp=$(med_ratio startup Zorvat fifteen) && qp=$(med_ratio startup Quendle samegame)
startup_ok=$(echo "$zb 1.1 $qb 1.1 $zp 0.8 $qp 0.8" | verdict 0)
zr=$(med_ratio rss Zorvat bare) qr=$(med_ratio rss Quendle bare)
rss_ok=$(echo "$zr 1.2 $qr 1.2" | verdict 0)
za=nan qa=nan
$have_peers && za=$(med_ratio anon Zorvat fifteen) && qa=$(med_ratio anon Quendle samegame)
anon_ok=$(echo "$za 1 $qa 1" | verdict 0)
# At scale 2: first paint within 1.2 × the game's own at 1, and private memory within twice its
# own at 1 plus what the board's backing image grows by (three more 4-byte pixels a pixel: Zorvat's
# 399 x 399 board, Quendle's 501 x 251).
z2=$(med_ratio startup Zorvat2 Zorvat) q2=$(med_ratio startup Quendle2 Quendle)
scaled_startup_ok=$(echo "$z2 1.2 $q2 1.2" | verdict 0)
zboard=$((3 * 399 * 399 * 4 / 1024)) qboard=$((3 * 501 * 251 * 4 / 1024))
za2=$(med anon Zorvat2) qa2=$(med anon Quendle2)
za1=$(med anon Zorvat) qa1=$(med anon Quendle)
zlimit=$(awk -v a="$za1" -v b="$zboard" 'BEGIN {print (a == "nan") ? "nan" : 2 * a + b}')
qlimit=$(awk -v a="$qa1" -v b="$qboard" 'BEGIN {print (a == "nan") ? "nan" : 2 * a + b}')
scaled_anon_ok=$(echo "$za2 $zlimit $qa2 $qlimit" | verdict 0)
peer_ms="$(med startup fifteen) / $(med startup samegame)"
peer_anon="$(mib "$(med anon fifteen)") / $(mib "$(med anon samegame)")"
peer_rss="$(mib "$(med rss fifteen)") / $(mib "$(med rss samegame)")"
$have_peers || { peer_ms=n/a; peer_anon=n/a; peer_rss=n/a; }

echo
echo "Measured in $session, warm Xvfb, $RUNS interleaved rounds; $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)."
echo "Ratios are medians of the per-round ratios; Zorvat's peer is sgt-fifteen, Quendle's sgt-samegame."
echo
echo "| figure | Zorvat | Quendle | bare Qt window | peers (fifteen / samegame) | ratio Zorvat / Quendle | goal | |"
echo "|---|---|---|---|---|---|---|---|"
echo "| start to first paint (ms) | $(med startup Zorvat) | $(med startup Quendle) | $(med startup bare) | $peer_ms | $zb / $qb × bare; $zp / $qp × peer | ≤ 1.1 × bare and ≤ 0.8 × peer | $startup_ok |"
for game in Zorvat Quendle; do
    c=$(med startup "$game@C.UTF-8")
    de=$(med_diff startup "$game@de_DE.UTF-8" "$game@C.UTF-8")
    ja=$(med_diff startup "$game@ja_JP.UTF-8" "$game@C.UTF-8")
    cells="$c / +$de / +$ja | "
    [ "$game" = Quendle ] && cells=" | $c / +$de / +$ja"
    echo "| start to first paint, C.UTF-8 / de_DE.UTF-8 / ja_JP.UTF-8 (ms, the last two as added to C.UTF-8) | $cells | | | | ≤ +2 ms each | $(echo "$de 2 $ja 2" | verdict 0) |"
done
echo "| RssAnon 1 s after start (MiB) | $(mib "$(med anon Zorvat)") | $(mib "$(med anon Quendle)") | $(mib "$(med anon bare)") | $peer_anon | $za / $qa × peer | ≤ peer's | $anon_ok |"
echo "| start to first paint at QT_SCALE_FACTOR=2 (ms) | $(med startup Zorvat2) | $(med startup Quendle2) | | | $z2 / $q2 × the game at 1 | ≤ 1.2 × the game at 1 | $scaled_startup_ok |"
echo "| RssAnon 1 s after start at QT_SCALE_FACTOR=2 (MiB) | $(mib "$za2") | $(mib "$qa2") | | | limits $(mib "$zlimit") / $(mib "$qlimit") | ≤ 2 × the game's at 1 + the board's extra pixels | $scaled_anon_ok |"
echo "| RSS 1 s after start (MiB) | $(mib "$(med rss Zorvat)") | $(mib "$(med rss Quendle)") | $(mib "$(med rss bare)") | $peer_rss | $zr / $qr × bare | ≤ 1.2 × bare | $rss_ok |"
for name in "${press_cases[@]}"; do
    read -r p50 p99 worst count <<<"${press[$name]}"
    cells="$p50 / $p99 / $worst | "
    [[ "$name" == Quendle* ]] && cells=" | $p50 / $p99 / $worst"
    echo "| press-to-screen, ${name#* } (ms, p50 / p99 / max of $count) | $cells | | | | p99 ≤ 8 ms | $(echo "$p99 8" | verdict 0) |"
done
echo "| CPU idle between games (% of a core, 10 s) | ${idle[Zorvat]} | ${idle[Quendle]} | | | | < 0.2 % | $(echo "${idle[Zorvat]} 0.2 ${idle[Quendle]} 0.2" | verdict 1) |"
echo "| CPU during a game with music (% of a core, 10 s) | ${game_cpu[Zorvat]} | ${game_cpu[Quendle]} | | | | < 3 % | $(echo "${game_cpu[Zorvat]} 3 ${game_cpu[Quendle]} 3" | verdict 1) |"
echo "| memory added by a game with music (MiB) | ${game_rss[Zorvat]} | ${game_rss[Quendle]} | | | | ≤ 30 MiB | $(echo "${game_rss[Zorvat]} 30 ${game_rss[Quendle]} 30" | verdict 0) |"
if [ ${#failures[@]} -gt 0 ]; then
    printf 'measure: failed: %s\n' "${failures[@]}" >&2
    exit 1
fi
