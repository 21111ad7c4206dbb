#!/usr/bin/env python3
"""Both games through a real AT-SPI client, as a screen reader sees them.

Run by screenreader.sh inside a private session bus and X server.
"""
import os
import sys

import pyatspi

from atspi_client import answer_boxes, close, description_of, events, fail, find, heard, key, \
    name_of, on_event, press_menu_item, running, wait_for, window_id


def zorvat(folder):
    with running(os.path.join(folder, "Zorvat")) as (process, app):
        board = wait_for("Zorvat's board", lambda: find(app, pyatspi.ROLE_PANEL, "パズルの盤"))
        description_of(board, "ゲームは進行していません")
        moves = wait_for("the move counter", lambda: find(app, pyatspi.ROLE_LABEL, start="手数"))
        score = wait_for("the score counter", lambda: find(app, pyatspi.ROLE_LABEL, start="スコア"))

        press_menu_item(app, "開始")
        description_of(board, "空きマスは 4 列 4 行")
        if board.childCount != 16:
            fail(f"the 4 x 4 board reads {board.childCount} cells")
        corner = board.getChildAtIndex(15)
        name_of(corner, "空きマス")

        win = window_id("Mirelda")
        events.clear()
        key(win, "Right")
        description_of(board, "空きマスは 3 列 4 行")
        name_of(moves, "手数 1")
        name_of(corner, "パネル 15")
        heard("object:property-change:accessible-description", "パズルの盤")
        key(win, "Down")
        description_of(board, "空きマスは 3 列 3 行")
        key(win, "Up")
        description_of(board, "空きマスは 3 列 4 行")
        name_of(moves, "手数 3")
        key(win, "Left")  # home again: the game is complete
        description_of(board, "ゲームは進行していません")
        box = wait_for("the congratulation box",
                       lambda: find(app, pyatspi.ROLE_LABEL, start="Congratulations!"))
        if "（ハイスコア）" not in box.name:
            fail(f"the box reads {box.name!r}")
        name_of(moves, "手数 4")
        wait_for("the final score", lambda: score.name.endswith("、完成度 100%") and score.name)
        answer_boxes("Mirelda", win)
        close(process, win)


def quendle(folder):
    with running(os.path.join(folder, "Quendle")) as (process, app):
        board = wait_for("Quendle's board", lambda: find(app, pyatspi.ROLE_PANEL, "コインの盤"))
        score = wait_for("the score counter", lambda: find(app, pyatspi.ROLE_LABEL, "スコア 0"))
        press_menu_item(app, "開始")
        description_of(board, "残り 200 枚")

        # The first removable group, found by reading the cells as a screen reader would.
        cells = board.childCount
        if cells != 200:
            fail(f"the board reads {cells} cells")
        target = None
        for index in range(cells):
            text = board.getChildAtIndex(index).description
            if text.endswith(" 点"):
                target = (index % 20, index // 20, text)
                break
        if target is None:
            fail("no removable group on a fresh deal")
        x, y, text = target
        size = int(text.split("、")[1].split(" 枚")[0])

        table = board.queryTable()
        if (table.nRows, table.nColumns) != (10, 20):
            fail(f"the board reads as a {table.nRows} x {table.nColumns} table")

        win = window_id("Colvane")
        events.clear()
        key(win, "Up")  # the cursor appears at the bottom-left cell
        description_of(board, "1 列 10 行：")
        heard("object:property-change:accessible-description", "コインの盤")
        # The cursor's cell is spoken as the focused object.
        corner = table.getAccessibleAt(9, 0)
        wait_for("the cursor's cell told as focused",
                 lambda: any(e[0].startswith("object:state-changed:focused") and e[1] == corner.name
                             for e in events))
        steps = ["Right"] * x + ["Up"] * (9 - y)
        if steps:
            key(win, *steps)
        description_of(board, f"{x + 1} 列 {y + 1} 行：")
        description_of(board, f"{size} 枚 {size * size} 点")
        key(win, "space")
        description_of(board, f"残り {200 - size} 枚")
        name_of(score, f"スコア {size * size}")
        heard("object:property-change:accessible-name", f"スコア {size * size}")
        key(win, "ctrl+z")
        description_of(board, "残り 200 枚")
        name_of(score, "スコア 0")
        close(process, win)


def main():
    folder = sys.argv[1]
    for kind in ("object:property-change:accessible-description",
                 "object:property-change:accessible-name", "object:state-changed:focused"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    zorvat(folder)
    quendle(folder)


if __name__ == "__main__":
    main()
