<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="ja">
<context>
    <name>Zorvat</name>
    <message>
        <source>画像 (%1)</source>
        <extracomment>The add-picture dialog&apos;s file filter; %1 is the list of file patterns.</extracomment>
        <translation>Immagini (%1)</translation>
    </message>
    <message>
        <source>画像を追加</source>
        <extracomment>The add-picture dialog&apos;s title.</extracomment>
        <translation>Aggiungi immagine</translation>
    </message>
    <message>
        <source>手数</source>
        <extracomment>The counter of slides made.</extracomment>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>経過秒数</source>
        <extracomment>The counter of seconds since the game started.</extracomment>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>スコア</source>
        <extracomment>The counter of the score.</extracomment>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <extracomment>The game menu&apos;s title in the menu bar; &amp; marks the Alt letter.</extracomment>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>開始</source>
        <extracomment>The game menu&apos;s item that starts a new game (F2).</extracomment>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>リセット</source>
        <extracomment>The game menu&apos;s item that gives up the game in progress (F3).</extracomment>
        <translation>Arrenditi</translation>
    </message>
    <message>
        <source>ハイスコア</source>
        <extracomment>The game menu&apos;s item that shows the best scores.</extracomment>
        <translation>Punteggi migliori</translation>
    </message>
    <message>
        <source>終了(&amp;E)</source>
        <extracomment>The game menu&apos;s item that closes the window (F4); &amp; marks the Alt letter.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <extracomment>The settings menu&apos;s title in the menu bar; &amp; marks the Alt letter.</extracomment>
        <translation>Impo&amp;stazioni</translation>
    </message>
    <message>
        <source>マス数</source>
        <extracomment>The settings submenu of grid sizes (4×4 to 10×10).</extracomment>
        <translation>Dimensione griglia</translation>
    </message>
    <message>
        <source>マス画像</source>
        <extracomment>The settings submenu of pictures the puzzle is made of.</extracomment>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>デフォルト</source>
        <extracomment>The picture submenu&apos;s item for the built-in picture.</extracomment>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>サウンド</source>
        <extracomment>The settings submenu that turns the sliding sound on or off.</extracomment>
        <translation>Suono</translation>
    </message>
    <message>
        <source>バージョン(&amp;V)</source>
        <extracomment>The menu bar&apos;s last title, holding About; &amp; marks the Alt letter.</extracomment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>マス画像を変更すると現在プレー中のゲームが破棄されます。よろしいですか？</source>
        <extracomment>Asked before a game in progress is thrown away for another picture. Its plain meaning is &quot;Give up this game?&quot;.</extracomment>
        <translation>Abbandonare la partita in corso e cambiare immagine?</translation>
    </message>
    <message>
        <source>画像を追加...</source>
        <extracomment>The picture submenu&apos;s item that opens the file dialog.</extracomment>
        <translation>Aggiungi immagine...</translation>
    </message>
    <message>
        <source>%1 は追加できませんでした。<byte value="xd"/>
%2</source>
        <extracomment>A chosen picture file was not added: %1 is the file&apos;s name, %2 one of the reasons that follow.</extracomment>
        <translation>Impossibile aggiungere %1.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>画像が大きすぎます。</source>
        <extracomment>Why a picture was not added.</extracomment>
        <translation>L&apos;immagine è troppo grande.</translation>
    </message>
    <message>
        <source>BMP、JPEG、PNG の画像ではありません。</source>
        <extracomment>Why a picture was not added.</extracomment>
        <translation>Non è un&apos;immagine BMP, JPEG o PNG.</translation>
    </message>
    <message>
        <source>画像が壊れています。</source>
        <extracomment>Why a picture was not added.</extracomment>
        <translation>L&apos;immagine è danneggiata.</translation>
    </message>
    <message>
        <source>画像フォルダーに保存できませんでした。</source>
        <extracomment>Why a picture was not added.</extracomment>
        <translation>Impossibile salvarla nella cartella delle immagini.</translation>
    </message>
    <message>
        <source>Mirelda    Phase 1.1<byte value="xd"/>
<byte value="xd"/>
Copyright (C) 2026 Halvoria</source>
        <extracomment>The About box. Mirelda is the window&apos;s name and Phase 1.1 its version: keep both.</extracomment>
        <translation>Mirelda    Phase 1.1<byte value="xd"/>
<byte value="xd"/>
Copyright (C) 2026 Halvoria</translation>
    </message>
    <message>
        <source>ヒント(&amp;H)</source>
        <extracomment>The game menu&apos;s item that makes the next slide of a shortest way (H); &amp; marks the Alt letter.</extracomment>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>あと %1 手</source>
        <extracomment>The hint&apos;s tooltip: %1 slides are left on a way proven shortest.</extracomment>
        <translation>Mosse rimanenti: %1</translation>
    </message>
    <message>
        <source>あと約 %1 手</source>
        <extracomment>The hint&apos;s tooltip: about %1 slides are left, on a way not proven shortest.</extracomment>
        <translation>Mosse rimanenti: circa %1</translation>
    </message>
    <message>
        <source>探索中…</source>
        <extracomment>The hint&apos;s tooltip while the next slide is searched for.</extracomment>
        <translation>Ricerca in corso…</translation>
    </message>
    <message>
        <source>The sliding picture puzzle: slide the panels back until the picture is whole.</source>
        <extracomment>The program&apos;s description in its --help text.</extracomment>
        <translation>Il puzzle scorrevole: fai scorrere le tessere finché l&apos;immagine non torna intera.</translation>
    </message>
    <message>
        <source>ハイスコア：</source>
        <extracomment>The heading of the best-score table.</extracomment>
        <translation>Punteggi migliori:</translation>
    </message>
    <message>
        <source>%1Points</source>
        <extracomment>One grid size&apos;s best score in the best-score table, after the size&apos;s label.</extracomment>
        <translation>%1 punti</translation>
    </message>
    <message>
        <source>４×４</source>
        <extracomment>The grid-size menu&apos;s items and the labels of the best-score table&apos;s lines.</extracomment>
        <translation>4×4</translation>
    </message>
    <message>
        <source>  ４×４：</source>
        <translation>  4×4: </translation>
    </message>
    <message>
        <source>５×５</source>
        <translation>5×5</translation>
    </message>
    <message>
        <source>  ５×５：</source>
        <translation>  5×5: </translation>
    </message>
    <message>
        <source>８×８</source>
        <translation>8×8</translation>
    </message>
    <message>
        <source>  ８×８：</source>
        <translation>  8×8: </translation>
    </message>
    <message>
        <source>１０×１０</source>
        <translation>10×10</translation>
    </message>
    <message>
        <source>  10×10：</source>
        <translation>  10×10: </translation>
    </message>
    <message>
        <source>パネル %1</source>
        <extracomment>A panel of the puzzle by its number (%1), read out by a screen reader.</extracomment>
        <translation>tessera %1</translation>
    </message>
    <message>
        <source>なし</source>
        <extracomment>What lies beside the empty cell at the board&apos;s edge: nothing.</extracomment>
        <translation>niente</translation>
    </message>
    <message>
        <source>パズルの盤</source>
        <extracomment>The puzzle board&apos;s name for screen readers.</extracomment>
        <translation>Tavoliere del puzzle</translation>
    </message>
    <message>
        <source>%1×%1。ゲームは進行していません。F2 で開始します。</source>
        <extracomment>The board read out while no game runs; %1 is the number of rows (and columns).</extracomment>
        <translation>%1 per %1. Nessuna partita in corso. Premi F2 per iniziarne una.</translation>
    </message>
    <message>
        <source>%1×%1。正しい位置のパネル %2／%3。空きマスは %4。空きマスの左 %5、右 %6、上 %7、下 %8。</source>
        <extracomment>The board read out during a game: %1 the number of rows (and columns), %2 the panels in their places out of %3, %4 the empty cell&apos;s place, then the panels to its left (%5), right (%6), above (%7) and below (%8).</extracomment>
        <translation>%1 per %1. Tessere al loro posto: %2 su %3. La casella vuota è in %4. Alla sua sinistra %5, a destra %6, sopra %7, sotto %8.</translation>
    </message>
    <message>
        <source>空きマス</source>
        <extracomment>The empty cell of the puzzle, read out by a screen reader.</extracomment>
        <translation>casella vuota</translation>
    </message>
    <message>
        <source>%1、正しい位置</source>
        <extracomment>A panel&apos;s place (%1) when it is where it belongs.</extracomment>
        <translation>%1, al suo posto</translation>
    </message>
    <message>
        <source>%1、正しい位置は %2</source>
        <extracomment>A panel&apos;s place (%1) and the place where it belongs (%2).</extracomment>
        <translation>%1, va in %2</translation>
    </message>
    <message>
        <source>Congratulations! ゲームクリア</source>
        <extracomment>The first line of the box shown when the picture is complete.</extracomment>
        <translation>Congratulazioni! Hai ricomposto l&apos;immagine.</translation>
    </message>
    <message>
        <source>スコア：%1（ハイスコア）</source>
        <extracomment>The score of a completed game (%1) that became the best of its grid size.</extracomment>
        <translation>Punteggio: %1 (nuovo record)</translation>
    </message>
    <message>
        <source>スコア：%1</source>
        <extracomment>The score of a completed game (%1).</extracomment>
        <translation>Punteggio: %1</translation>
    </message>
    <message>
        <source>%1、完成度 %2</source>
        <extracomment>The score label read out by a screen reader: %1 is the score, %2 the share of panels in their places (such as &quot;25%&quot;).</extracomment>
        <translation>%1, completato al %2</translation>
    </message>
    <message>
        <source>マス数を変更すると現在プレー中のゲームが破棄されます。よろしいですか？</source>
        <extracomment>Asked before the game in progress is thrown away, when the player gives up (F3) or picks another grid size. Its plain meaning is &quot;Give up this game?&quot;.</extracomment>
        <translation>Abbandonare la partita in corso?</translation>
    </message>
</context>
</TS>
