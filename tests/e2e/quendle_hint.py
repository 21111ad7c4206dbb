#!/usr/bin/env python3
"""Quendle played by H and Space alone, read through AT-SPI.

Run by quendle_hint.sh inside a private session bus and X server. Each hint must move the keyboard
cursor onto a group (the board's description names its size and points, and the cell is told as
focused); Space takes it. The game goes on until the board says no group is left, or is clear;
then F3 gives up, and neither box announces a best score.
"""
import os
import re
import subprocess
import sys

import pyatspi

from atspi_client import answer_boxes, close, events, fail, find, key, on_event, running, \
    wait_for, window_id

STUCK = "消せるコインはもうありません。F3 でギブアップできます。"
ASSISTED = "ヒントを使ったゲームの得点は記録されません。"


def tiles_left(board):
    found = re.search(r"残り (\d+) 枚", board.description)
    return int(found.group(1)) if found else 0


def box_label(app, start_text):
    return find(app, pyatspi.ROLE_LABEL, start=start_text)


def answer_box(app, win, start_text):
    """Reads the message box that starts with start_text, answers Return; returns its text."""
    label = wait_for(f"a box saying {start_text!r}", lambda: box_label(app, start_text))
    text = label.name
    answer_boxes("Colvane", win)
    wait_for("the box to close", lambda: box_label(app, start_text) is None)
    return text


def main():
    folder = sys.argv[1]
    for kind in ("object:property-change:accessible-description", "focus:",
                 "object:state-changed:focused"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    with running(os.path.join(folder, "Quendle")) as (process, app):
        board = wait_for("Quendle's board", lambda: find(app, pyatspi.ROLE_PANEL, "コインの盤"))
        win = window_id("Colvane")
        key(win, "F2")
        wait_for("a dealt board", lambda: tiles_left(board) == 200)

        table = board.queryTable()
        if (table.nRows, table.nColumns) != (10, 20):
            fail(f"the board reads as a {table.nRows} x {table.nColumns} table")
        corner = table.getAccessibleAt(9, 19)
        if corner is None or corner.name != board.getChildAtIndex(199).name:
            fail("the table's cell at row 10, column 20 is not the board's last cell")

        hints = 0
        cleared = False
        while True:
            if STUCK in board.description:
                break
            if box_label(app, "Congratuations!") is not None:
                cleared = True
                break
            left = tiles_left(board)
            # The pointer passes over two cells of the top row and leaves the board: no cell rests
            # under the pointer or the cursor, so the hint's cell is new to the description and to
            # the focus. Two cells, as the cursor may rest on one of them.
            for x, place in (("22", "1 列 1 行："), ("47", "2 列 1 行：")):
                subprocess.run(["xdotool", "mousemove", "--window", win, x, "45"], check=True)
                wait_for(f"the pointer on {place}", lambda: place in board.description)
            subprocess.run(["xdotool", "mousemove", "--window", win, "260", "308"], check=True)
            wait_for("no cell under the pointer", lambda: "行：" not in board.description)
            events.clear()
            key(win, "h")
            place = wait_for("the hint on the board", lambda: re.search(
                r"(\d+) 列 (\d+) 行：[^、]+、(\d+) 枚 \d+ 点", board.description))
            column, row, size = (int(place.group(i)) for i in (1, 2, 3))
            cell = table.getAccessibleAt(row - 1, column - 1)
            wait_for(f"the hinted cell {column},{row} told as focused", lambda: any(
                e[0].startswith(("focus", "object:state-changed:focused")) and e[1] == cell.name
                for e in events))
            hints += 1
            key(win, "space")
            wait_for("the hinted group removed", lambda: tiles_left(board) == left - size
                     or box_label(app, "Congratuations!") is not None)
            if hints > 100:
                fail("more removals than a board can hold")

        if cleared:
            text = answer_box(app, win, "Congratuations!")
            if ASSISTED not in text or "ハイスコア" in text:
                fail(f"the clear box reads {text!r}")
        else:
            key(win, "F3")
            text = answer_box(app, win, "ギブアップします。")
            if ASSISTED not in text:
                fail(f"the give-up question reads {text!r}")
            wait_for("the board wiped", lambda: tiles_left(board) == 0)
            if box_label(app, "ハイスコア") is not None:
                fail("an assisted give-up announced a best score")
        print(f"{hints} hints taken, {'cleared' if cleared else 'stuck, given up'}")
        close(process, win)


if __name__ == "__main__":
    main()
