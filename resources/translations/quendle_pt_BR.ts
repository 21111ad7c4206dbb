<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ja">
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
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>ハイスコア</source>
        <extracomment>The counter of the best score.</extracomment>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <extracomment>The game menu&apos;s title in the menu bar; &amp; marks the Alt letter.</extracomment>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>開始</source>
        <extracomment>The game menu&apos;s item that deals a new game (F2).</extracomment>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>ギブアップ</source>
        <extracomment>The game menu&apos;s item that gives up the game in progress (F3).</extracomment>
        <translation>Desistir</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <extracomment>The game menu&apos;s item that takes back the last removal (Ctrl+Z).</extracomment>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>終了</source>
        <extracomment>The game menu&apos;s item that closes the window (F4).</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <extracomment>The settings menu&apos;s title in the menu bar; &amp; marks the Alt letter.</extracomment>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <extracomment>The menu bar&apos;s last title, holding About; &amp; marks the Alt letter.</extracomment>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>The tile-clearing game: remove groups of like coins until the board is empty.</source>
        <extracomment>The program&apos;s description in its --help text.</extracomment>
        <translation>O jogo de limpar o tabuleiro: remova grupos de moedas iguais até o tabuleiro ficar vazio.</translation>
    </message>
    <message>
        <source>ハイスコア！：%1</source>
        <extracomment>Added under the completion message when the score (%1) is a new best.</extracomment>
        <translation>Novo recorde: %1</translation>
    </message>
    <message>
        <source>Congratuations! ゲームクリア</source>
        <extracomment>The first line of the box shown when the board is cleared; spelled right in translations.</extracomment>
        <translation>Parabéns! Você limpou o tabuleiro.</translation>
    </message>
    <message>
        <source>ギブアップします。よろしいですか？</source>
        <extracomment>Asked when the player gives up the game in progress (F3).</extracomment>
        <translation>Desistir do jogo atual?</translation>
    </message>
    <message>
        <source>ハイスコア！：%1Points</source>
        <extracomment>The box after giving up when the final score (%1) is a new best.</extracomment>
        <translation>Novo recorde: %1 pontos</translation>
    </message>
    <message>
        <source>コインの盤</source>
        <extracomment>The coin board&apos;s name for screen readers.</extracomment>
        <translation>Tabuleiro de moedas</translation>
    </message>
    <message>
        <source>金貨（穴あき）</source>
        <extracomment>A gold coin with a hole.</extracomment>
        <translation>moeda de ouro furada</translation>
    </message>
    <message>
        <source>銅貨 10</source>
        <extracomment>A copper coin worth 10.</extracomment>
        <translation>moeda de cobre de 10</translation>
    </message>
    <message>
        <source>銀貨 50（穴あき）</source>
        <extracomment>A silver coin worth 50, with a hole.</extracomment>
        <translation>moeda de prata de 50 furada</translation>
    </message>
    <message>
        <source>銀貨 500</source>
        <extracomment>A silver coin worth 500.</extracomment>
        <translation>moeda de prata de 500</translation>
    </message>
    <message>
        <source>空き</source>
        <extracomment>An empty cell of the coin board.</extracomment>
        <translation>vazia</translation>
    </message>
    <message>
        <source>コインはありません。スコア %1。F2 で新しいゲームを開始します。</source>
        <extracomment>The board read out when it holds no coin; %1 is the score.</extracomment>
        <translation>Nenhuma moeda. Pontuação %1. Pressione F2 para começar um novo jogo.</translation>
    </message>
    <message>
        <source>残り %1 枚。スコア %2。</source>
        <extracomment>The board read out during a game: %1 coins left, %2 the score.</extracomment>
        <translation>Moedas restantes: %1. Pontuação %2. </translation>
    </message>
    <message>
        <source>%1：%2。</source>
        <extracomment>The cell under the pointer or cursor: %1 its place, %2 what it holds.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1：%2、消せません。</source>
        <extracomment>The cell under the pointer or cursor: %1 its place, %2 its coin, which no press removes.</extracomment>
        <translation>%1: %2, não pode ser removida.</translation>
    </message>
    <message>
        <source>%1：%2、%3。</source>
        <extracomment>The cell under the pointer or cursor: %1 its place, %2 its coin, %3 what a press removes (such as &quot;9 枚 81 点&quot;).</extracomment>
        <translation>%1: %2, %3.</translation>
    </message>
    <message>
        <source>%1、消せません</source>
        <extracomment>A cell (%1) whose coin no press removes.</extracomment>
        <translation>%1, não pode ser removida</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <extracomment>A cell (%1) and what a press on it removes (%2, such as &quot;9 枚 81 点&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 枚 %2 点</source>
        <extracomment>The group preview&apos;s tooltip: %1 coins would be removed, for %2 points.</extracomment>
        <translation>%1 moedas, %2 pontos</translation>
    </message>
    <message>
        <source>消せるコインはもうありません。F3 でギブアップできます。</source>
        <extracomment>Shown over the board when coins are left but none can be removed.</extracomment>
        <translation>Nenhuma moeda pode mais ser removida. Pressione F3 para desistir. </translation>
    </message>
    <message>
        <source>ヒント</source>
        <extracomment>The game menu&apos;s item that shows the best group to remove (H).</extracomment>
        <translation>Dica</translation>
    </message>
</context>
</TS>
