<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>Quendle</name>
    <message>
        <source>Colvane    Phase 1.0<byte value="xd"/>
<byte value="xd"/>
Copyright (C) 2026 Halvoria</source>
        <extracomment>The About box. Colvane is the window&apos;s name and Phase 1.0 its version: keep both.</extracomment>
        <translation>Colvane    Phase 1.0<byte value="xd"/>
<byte value="xd"/>
Copyright (C) 2026 Halvoria</translation>
    </message>
    <message>
        <source>スコア</source>
        <extracomment>The counter of the score.</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>ハイスコア</source>
        <extracomment>The counter of the best score.</extracomment>
        <translation>High score</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <extracomment>The game menu&apos;s title in the menu bar; &amp; marks the Alt letter.</extracomment>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>開始</source>
        <extracomment>The game menu&apos;s item that deals a new game (F2).</extracomment>
        <translation>New Game</translation>
    </message>
    <message>
        <source>ギブアップ</source>
        <extracomment>The game menu&apos;s item that gives up the game in progress (F3).</extracomment>
        <translation>Give Up</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <extracomment>The game menu&apos;s item that takes back the last removal (Ctrl+Z).</extracomment>
        <translation>Undo</translation>
    </message>
    <message>
        <source>終了</source>
        <extracomment>The game menu&apos;s item that closes the window (F4).</extracomment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <extracomment>The settings menu&apos;s title in the menu bar; &amp; marks the Alt letter.</extracomment>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <extracomment>The menu bar&apos;s last title, holding About; &amp; marks the Alt letter.</extracomment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>The tile-clearing game: remove groups of like coins until the board is empty.</source>
        <extracomment>The program&apos;s description in its --help text.</extracomment>
        <translation>The tile-clearing game: remove groups of like coins until the board is empty.</translation>
    </message>
    <message>
        <source>ハイスコア！：%1</source>
        <extracomment>Added under the completion message when the score (%1) is a new best.</extracomment>
        <translation>New high score: %1</translation>
    </message>
    <message>
        <source>Congratuations! ゲームクリア</source>
        <extracomment>The first line of the box shown when the board is cleared; spelled right in translations.</extracomment>
        <translation>Congratulations! You cleared the board.</translation>
    </message>
    <message>
        <source>ギブアップします。よろしいですか？</source>
        <extracomment>Asked when the player gives up the game in progress (F3).</extracomment>
        <translation>Give up this game?</translation>
    </message>
    <message>
        <source>ハイスコア！：%1Points</source>
        <extracomment>The box after giving up when the final score (%1) is a new best.</extracomment>
        <translation>New high score: %1 points</translation>
    </message>
    <message>
        <source>コインの盤</source>
        <extracomment>The coin board&apos;s name for screen readers.</extracomment>
        <translation>Coin board</translation>
    </message>
    <message>
        <source>金貨（穴あき）</source>
        <extracomment>A gold coin with a hole.</extracomment>
        <translation>holed gold coin</translation>
    </message>
    <message>
        <source>銅貨 10</source>
        <extracomment>A copper coin worth 10.</extracomment>
        <translation>copper coin 10</translation>
    </message>
    <message>
        <source>銀貨 50（穴あき）</source>
        <extracomment>A silver coin worth 50, with a hole.</extracomment>
        <translation>holed silver coin 50</translation>
    </message>
    <message>
        <source>銀貨 500</source>
        <extracomment>A silver coin worth 500.</extracomment>
        <translation>silver coin 500</translation>
    </message>
    <message>
        <source>空き</source>
        <extracomment>An empty cell of the coin board.</extracomment>
        <translation>empty</translation>
    </message>
    <message>
        <source>コインはありません。スコア %1。F2 で新しいゲームを開始します。</source>
        <extracomment>The board read out when it holds no coin; %1 is the score.</extracomment>
        <translation>No coins left. Score %1. Press F2 to start a new game.</translation>
    </message>
    <message>
        <source>残り %1 枚。スコア %2。</source>
        <extracomment>The board read out during a game: %1 coins left, %2 the score.</extracomment>
        <translation>%1 coins left. Score %2.</translation>
    </message>
    <message>
        <source>%1：%2。</source>
        <extracomment>The cell under the pointer or cursor: %1 its place, %2 what it holds.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1：%2、消せません。</source>
        <extracomment>The cell under the pointer or cursor: %1 its place, %2 its coin, which no press removes.</extracomment>
        <translation>%1: %2, cannot be removed.</translation>
    </message>
    <message>
        <source>%1：%2、%3。</source>
        <extracomment>The cell under the pointer or cursor: %1 its place, %2 its coin, %3 what a press removes (such as &quot;9 枚 81 点&quot;).</extracomment>
        <translation>%1: %2, %3.</translation>
    </message>
    <message>
        <source>%1、消せません</source>
        <extracomment>A cell (%1) whose coin no press removes.</extracomment>
        <translation>%1, cannot be removed</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <extracomment>A cell (%1) and what a press on it removes (%2, such as &quot;9 枚 81 点&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 枚 %2 点</source>
        <extracomment>The group preview&apos;s tooltip: %1 coins would be removed, for %2 points.</extracomment>
        <translation>%1 coins, %2 points</translation>
    </message>
    <message>
        <source>消せるコインはもうありません。F3 でギブアップできます。</source>
        <extracomment>Shown over the board when coins are left but none can be removed.</extracomment>
        <translation>No more coins can be removed. Press F3 to give up.</translation>
    </message>
    <message>
        <source>ヒント</source>
        <extracomment>The game menu&apos;s item that shows the best group to remove (H).</extracomment>
        <translation>Hint</translation>
    </message>
</context>
</TS>
