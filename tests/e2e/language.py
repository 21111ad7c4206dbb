#!/usr/bin/env python3
"""Both games in one language through a real AT-SPI client.

Run by language.sh inside a private session bus and X server, with the program folder, the folder
of the shipped catalogues, the language and the locale the games get. What each caption must read
is taken from that language's catalogues (Qt's own for the file dialog's buttons); each step waits
for the state it needs.
"""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

import pyatspi

from atspi_client import answer_boxes, close, fail, find, key, press_menu_item, running, \
    wait_for, window_id

JAPANESE = re.compile("[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]")


def catalogue(path):
    """{(context, source): translation} of a .ts file, finished entries only."""
    texts = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") is None:
                texts[(name, "".join(message.find("source").itertext()))] = "".join(
                    translation.itertext())
    return texts


def shown(caption):
    """A caption as a screen reader gets it: Qt drops the Alt letter's "&"."""
    return caption.replace("&&", "\0").replace("&", "").replace("\0", "&")


# What Qt's own catalogue calls the file dialog's two buttons.
QT_OPEN_CANCEL = {"fr": ("Ouvrir", "Annuler"), "en": ("Open", "Cancel"),
                  "de": ("Öffnen", "Abbrechen")}


class Catalogues:
    """The language's texts by context and source, as a screen reader reads them."""

    def __init__(self, translations, language):
        self.language = language
        self.texts = {}
        for name in ("halvoria", "zorvat", "quendle"):
            self.texts.update(catalogue(os.path.join(translations, f"{name}_{language}.ts")))

    def __call__(self, context, source):
        text = self.texts.get((context, source))
        if not text:
            fail(f"the {self.language} catalogue has no finished {context} {source!r}")
        if JAPANESE.search(text):
            fail(f"the {self.language} catalogue leaves {context} {source!r} in Japanese")
        return shown(text)

    def alt_letter(self, context, source):
        """The Alt letter the caption marks."""
        text = self.texts.get((context, source), "").replace("&&", "")
        if "&" not in text[:-1]:
            fail(f"the {self.language} caption {text!r} marks no Alt letter")
        return text[text.index("&") + 1].lower()


def in_locale(locale):
    """This environment with the locale in LANG alone."""
    environment = dict(os.environ, LANG=locale)
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        environment.pop(name, None)
    return environment


def menu_captions(app):
    """The names of the menu bar's titles and of every menu item, in tree order."""
    captions = []

    def walk(node):
        for child in node:
            if child is None:
                continue
            if child.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM):
                captions.append(child.name)
            walk(child)

    bar = wait_for("the menu bar", lambda: find(app, pyatspi.ROLE_MENU_BAR))
    walk(bar)
    return captions


def check_menus(app, expected):
    captions = wait_for("the menus' captions", lambda: menu_captions(app))
    for caption in captions:
        if JAPANESE.search(caption):
            fail(f"a menu reads {caption!r} in Japanese")
    for caption in expected:
        if caption not in captions:
            fail(f"no menu reads {caption!r}; they read {captions}")


def buttons_of(node):
    """The names of the push buttons under node, sorted."""
    names = []

    def walk(parent):
        for child in parent:
            if child is None:
                continue
            if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                names.append(child.name)
            walk(child)

    walk(node)
    return sorted(names)


def box_with(app, text):
    """The box whose label starts with text: the label's whole text and the box's buttons."""
    label = wait_for(f"a box reading {text!r}", lambda: find(app, pyatspi.ROLE_LABEL, start=text))
    box = label
    while box is not None and box.getRole() not in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
        box = box.parent
    if box is None:
        fail(f"{label.name!r} is in no box")
    return label.name, buttons_of(box)


def zorvat(folder, tr, locale):
    with running(os.path.join(folder, "Zorvat"), in_locale(locale)) as (process, app):
        check_menus(app, [tr("Zorvat", s) for s in (
            "ゲーム(&G)", "設定(&S)", "バージョン(&V)", "開始", "リセット", "ハイスコア",
            "終了(&E)", "マス数", "マス画像", "デフォルト", "画像を追加...", "サウンド")]
            + [tr("Halvoria", s) for s in ("ミュージック", "鳴らす", "鳴らさない", "ハイスコアクリア")])
        win = window_id("Mirelda")

        # The add-picture dialog: its title ours, its buttons Qt's own in the same language.
        # Opened by keys, as the dialog holds up the menu item's accessible action until it
        # closes: the settings menu, its second item (the picture submenu), that submenu's last.
        key(win, "alt+" + tr.alt_letter("Zorvat", "設定(&S)"), "Down", "Right", "Up", "Return")
        dialog = wait_for("the add-picture dialog",
                          lambda: find(app, pyatspi.ROLE_DIALOG, tr("Zorvat", "画像を追加")))
        wanted = set(QT_OPEN_CANCEL[tr.language])
        wait_for(f"the dialog's buttons {wanted}", lambda: wanted <= set(buttons_of(dialog)))
        dialogs = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                  "^" + tr("Zorvat", "画像を追加") + "$"],
                                 capture_output=True, text=True).stdout.split()
        for other in dialogs:
            key(other, "Escape")
        wait_for("the dialog to close",
                 lambda: find(app, pyatspi.ROLE_DIALOG, tr("Zorvat", "画像を追加")) is None)

        # A game played to a best score: the board starts solved, four slides bring it home.
        press_menu_item(app, tr("Zorvat", "開始"))
        board = wait_for("Zorvat's board", lambda: find(app, pyatspi.ROLE_PANEL,
                                                        tr("Zorvat", "パズルの盤")))
        wait_for("a game in progress", lambda: board.childCount == 16)
        key(win, "Right", "Down", "Up", "Left")
        text, buttons = box_with(app, tr("Zorvat", "Congratulations! ゲームクリア"))
        best = tr("Zorvat", "スコア：%1（ハイスコア）").split("%1")[0]
        if best not in text or JAPANESE.search(text):
            fail(f"the congratulation box reads {text!r}")
        if buttons != [tr("Halvoria", "OK")]:
            fail(f"the congratulation box offers {buttons}")
        answer_boxes("Mirelda", win)
        close(process, win)


def quendle(folder, tr, locale):
    with running(os.path.join(folder, "Quendle"), in_locale(locale)) as (process, app):
        check_menus(app, [tr("Quendle", s) for s in (
            "ゲーム(&G)", "設定(&S)", "バージョン情報(&V)", "開始", "ギブアップ", "元に戻す",
            "ヒント", "終了")] + [tr("Halvoria", s) for s in ("ミュージック", "ハイスコアクリア")])
        win = window_id("Colvane")
        press_menu_item(app, tr("Quendle", "開始"))
        score_name = tr("Quendle", "スコア")
        score = wait_for("the score counter",
                         lambda: find(app, pyatspi.ROLE_LABEL, f"{score_name} 0"))

        # The first removable group, found as a screen reader finds it: a cell whose description
        # ends with what a press would remove.
        board = wait_for("Quendle's board",
                         lambda: find(app, pyatspi.ROLE_PANEL, tr("Quendle", "コインの盤")))
        removes = re.compile(re.escape(tr("Quendle", "%1 枚 %2 点"))
                             .replace("%1", r"\d+").replace("%2", r"\d+") + "$")
        # The index in a tuple, as the first cell's index 0 would read as nothing found yet.
        (target,) = wait_for("a removable group", lambda: next(
            ((index,) for index in range(board.childCount)
             if removes.search(board.getChildAtIndex(index).description)), None))
        x, y = target % 20, target // 20
        key(win, "Up")  # the cursor appears at the bottom-left cell
        steps = ["Right"] * x + ["Up"] * (9 - y)
        if steps:
            key(win, *steps)
        key(win, "space")
        wait_for("the removal's score", lambda: score.name != f"{score_name} 0")

        key(win, "F3")
        text, buttons = box_with(app, tr("Quendle", "ギブアップします。よろしいですか？"))
        yes, no = tr("Halvoria", "はい(&Y)"), tr("Halvoria", "いいえ(&N)")
        if buttons != sorted([yes, no]):
            fail(f"the give-up question offers {buttons}")
        answer_boxes("Colvane", win)
        best = tr("Quendle", "ハイスコア！：%1Points").split("%1")[0]
        text, buttons = box_with(app, best)
        if buttons != [tr("Halvoria", "OK")]:
            fail(f"the best-score box reads {text!r} with {buttons}")
        answer_boxes("Colvane", win)
        close(process, win)


def main():
    folder, translations, language, locale = sys.argv[1:5]
    tr = Catalogues(translations, language)
    zorvat(folder, tr, locale)
    quendle(folder, tr, locale)


if __name__ == "__main__":
    main()
