#!/usr/bin/env python3
"""Zorvat's hint through a real AT-SPI client; run by zorvat_hint.sh.

The first hint builds the search's tables, which takes seconds; every later one follows the way
found. Meanwhile the clock ticks many times, and a counter's name is heard only when it changed.
Each step waits for the state it needs, never a fixed pause.
"""
import re
import sys

import pyatspi

from atspi_client import BOUND, answer_boxes, close, description_of, events, fail, find, key, \
    name_of, on_event, running, wait_for, window_id


def check_counter_names_heard_once():
    """Fails when a counter's name was announced twice in a row with the same text."""
    last = {}
    for kind, name, _ in events:
        if not kind.startswith("object:property-change:accessible-name") or not name:
            continue
        counter = name.split(" ")[0]
        if counter in ("手数", "経過秒数", "スコア"):
            if last.get(counter) == name:
                fail(f"{name!r} was announced again unchanged")
            last[counter] = name
    if "スコア" not in last or "経過秒数" not in last:
        fail(f"no counter names heard: {last}")
    if "、完成度 " not in last["スコア"]:
        fail(f"the score counter is named {last['スコア']!r}")


def main():
    program = sys.argv[1] + "/Zorvat"
    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name")
    with running(program) as (process, app):
        board = wait_for("Zorvat's board", lambda: find(app, pyatspi.ROLE_PANEL, "パズルの盤"))
        moves = wait_for("the move counter", lambda: find(app, pyatspi.ROLE_LABEL, start="手数"))
        win = window_id("Mirelda")
        key(win, "F2")
        description_of(board, "空きマスは")
        name_of(moves, "手数 0")

        key(win, "h")
        # "あと 23 手": the slides left on a proven shortest way after the first one.
        said = description_of(board, " 手")
        found = re.search(r"あと (\d+) 手$", said)
        if not found:
            fail(f"the first hint's description reads {said!r}")
        shortest = int(found.group(1)) + 1
        name_of(moves, "手数 1")

        for made in range(2, shortest + 1):
            key(win, "h")
            name_of(moves, f"手数 {made}")
        box = wait_for("the congratulation box",
                       lambda: find(app, pyatspi.ROLE_LABEL, start="Congratulations!"))
        if "ヒントを使ったゲームの得点は記録されません。" not in box.name or "（ハイスコア）" in box.name:
            fail(f"the box reads {box.name!r}")
        description_of(board, "ゲームは進行していません")
        check_counter_names_heard_once()

        answer_boxes("Mirelda", win)
        close(process, win)


def close_during_the_first_search(program):
    """F4 right after the first hint, while its thread builds the tables: a clean exit."""
    with running(program) as (process, app):
        board = wait_for("Zorvat's board", lambda: find(app, pyatspi.ROLE_PANEL, "パズルの盤"))
        win = window_id("Mirelda")
        key(win, "F2")
        description_of(board, "空きマスは")
        key(win, "h", "F4")
        status = process.wait(timeout=BOUND)
        if status != 0:
            fail(f"closing during the first search ended with status {status}")


if __name__ == "__main__":
    main()
    close_during_the_first_search(sys.argv[1] + "/Zorvat")
