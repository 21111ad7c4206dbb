<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="ja">
<context>
    <name>Zorvat</name>
    <message>
        <source>画像 (%1)</source>
        <extracomment>The add-picture dialog&apos;s file filter; %1 is the list of file patterns.</extracomment>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>画像を追加</source>
        <extracomment>The add-picture dialog&apos;s title.</extracomment>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>手数</source>
        <extracomment>The counter of slides made.</extracomment>
        <translation>Züge</translation>
    </message>
    <message>
        <source>経過秒数</source>
        <extracomment>The counter of seconds since the game started.</extracomment>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>スコア</source>
        <extracomment>The counter of the score.</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <extracomment>The game menu&apos;s title in the menu bar; &amp; marks the Alt letter.</extracomment>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>開始</source>
        <extracomment>The game menu&apos;s item that starts a new game (F2).</extracomment>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>リセット</source>
        <extracomment>The game menu&apos;s item that gives up the game in progress (F3).</extracomment>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>ハイスコア</source>
        <extracomment>The game menu&apos;s item that shows the best scores.</extracomment>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>終了(&amp;E)</source>
        <extracomment>The game menu&apos;s item that closes the window (F4); &amp; marks the Alt letter.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <extracomment>The settings menu&apos;s title in the menu bar; &amp; marks the Alt letter.</extracomment>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>マス数</source>
        <extracomment>The settings submenu of grid sizes (4×4 to 10×10).</extracomment>
        <translation>Feldgröße</translation>
    </message>
    <message>
        <source>マス画像</source>
        <extracomment>The settings submenu of pictures the puzzle is made of.</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>デフォルト</source>
        <extracomment>The picture submenu&apos;s item for the built-in picture.</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>サウンド</source>
        <extracomment>The settings submenu that turns the sliding sound on or off.</extracomment>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>バージョン(&amp;V)</source>
        <extracomment>The menu bar&apos;s last title, holding About; &amp; marks the Alt letter.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>マス画像を変更すると現在プレー中のゲームが破棄されます。よろしいですか？</source>
        <extracomment>Asked before a game in progress is thrown away for another picture. Its plain meaning is &quot;Give up this game?&quot;.</extracomment>
        <translation>Dieses Spiel aufgeben und das Bild wechseln?</translation>
    </message>
    <message>
        <source>画像を追加...</source>
        <extracomment>The picture submenu&apos;s item that opens the file dialog.</extracomment>
        <translation>Bild hinzufügen …</translation>
    </message>
    <message>
        <source>%1 は追加できませんでした。<byte value="xd"/>
%2</source>
        <extracomment>A chosen picture file was not added: %1 is the file&apos;s name, %2 one of the reasons that follow.</extracomment>
        <translation>%1 konnte nicht hinzugefügt werden.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>画像が大きすぎます。</source>
        <extracomment>Why a picture was not added.</extracomment>
        <translation>Das Bild ist zu groß.</translation>
    </message>
    <message>
        <source>BMP、JPEG、PNG の画像ではありません。</source>
        <extracomment>Why a picture was not added.</extracomment>
        <translation>Die Datei ist kein BMP-, JPEG- oder PNG-Bild.</translation>
    </message>
    <message>
        <source>画像が壊れています。</source>
        <extracomment>Why a picture was not added.</extracomment>
        <translation>Das Bild ist beschädigt.</translation>
    </message>
    <message>
        <source>画像フォルダーに保存できませんでした。</source>
        <extracomment>Why a picture was not added.</extracomment>
        <translation>Das Bild konnte nicht im Bilderordner gespeichert werden.</translation>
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
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>あと %1 手</source>
        <extracomment>The hint&apos;s tooltip: %1 slides are left on a way proven shortest.</extracomment>
        <translation>Verbleibende Züge: %1</translation>
    </message>
    <message>
        <source>あと約 %1 手</source>
        <extracomment>The hint&apos;s tooltip: about %1 slides are left, on a way not proven shortest.</extracomment>
        <translation>Verbleibende Züge: etwa %1</translation>
    </message>
    <message>
        <source>探索中…</source>
        <extracomment>The hint&apos;s tooltip while the next slide is searched for.</extracomment>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>The sliding picture puzzle: slide the panels back until the picture is whole.</source>
        <extracomment>The program&apos;s description in its --help text.</extracomment>
        <translation>Das Schiebepuzzle mit Bildern: Schieben Sie die Teile zurück, bis das Bild wieder vollständig ist.</translation>
    </message>
    <message>
        <source>ハイスコア：</source>
        <extracomment>The heading of the best-score table.</extracomment>
        <translation>Bestenliste:</translation>
    </message>
    <message>
        <source>%1Points</source>
        <extracomment>One grid size&apos;s best score in the best-score table, after the size&apos;s label.</extracomment>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>４×４</source>
        <extracomment>The grid-size menu&apos;s items and the labels of the best-score table&apos;s lines.</extracomment>
        <translation>4 × 4</translation>
    </message>
    <message>
        <source>  ４×４：</source>
        <translation>  4 × 4: </translation>
    </message>
    <message>
        <source>５×５</source>
        <translation>5 × 5</translation>
    </message>
    <message>
        <source>  ５×５：</source>
        <translation>  5 × 5: </translation>
    </message>
    <message>
        <source>８×８</source>
        <translation>8 × 8</translation>
    </message>
    <message>
        <source>  ８×８：</source>
        <translation>  8 × 8: </translation>
    </message>
    <message>
        <source>１０×１０</source>
        <translation>10 × 10</translation>
    </message>
    <message>
        <source>  10×10：</source>
        <translation>  10 × 10: </translation>
    </message>
    <message>
        <source>パネル %1</source>
        <extracomment>A panel of the puzzle by its number (%1), read out by a screen reader.</extracomment>
        <translation>Teil %1</translation>
    </message>
    <message>
        <source>なし</source>
        <extracomment>What lies beside the empty cell at the board&apos;s edge: nothing.</extracomment>
        <translation>nichts</translation>
    </message>
    <message>
        <source>パズルの盤</source>
        <extracomment>The puzzle board&apos;s name for screen readers.</extracomment>
        <translation>Puzzlefeld</translation>
    </message>
    <message>
        <source>%1×%1。ゲームは進行していません。F2 で開始します。</source>
        <extracomment>The board read out while no game runs; %1 is the number of rows (and columns).</extracomment>
        <translation>%1 mal %1 Felder. Es läuft kein Spiel. Drücken Sie F2, um eines zu starten.</translation>
    </message>
    <message>
        <source>%1×%1。正しい位置のパネル %2／%3。空きマスは %4。空きマスの左 %5、右 %6、上 %7、下 %8。</source>
        <extracomment>The board read out during a game: %1 the number of rows (and columns), %2 the panels in their places out of %3, %4 the empty cell&apos;s place, then the panels to its left (%5), right (%6), above (%7) and below (%8).</extracomment>
        <translation>%1 mal %1 Felder. Teile am richtigen Platz: %2 von %3. Leeres Feld: %4. Links davon %5, rechts %6, darüber %7, darunter %8.</translation>
    </message>
    <message>
        <source>空きマス</source>
        <extracomment>The empty cell of the puzzle, read out by a screen reader.</extracomment>
        <translation>leeres Feld</translation>
    </message>
    <message>
        <source>%1、正しい位置</source>
        <extracomment>A panel&apos;s place (%1) when it is where it belongs.</extracomment>
        <translation>%1, am richtigen Platz</translation>
    </message>
    <message>
        <source>%1、正しい位置は %2</source>
        <extracomment>A panel&apos;s place (%1) and the place where it belongs (%2).</extracomment>
        <translation>%1, richtiger Platz: %2</translation>
    </message>
    <message>
        <source>Congratulations! ゲームクリア</source>
        <extracomment>The first line of the box shown when the picture is complete.</extracomment>
        <translation>Herzlichen Glückwunsch! Sie haben das Puzzle gelöst.</translation>
    </message>
    <message>
        <source>スコア：%1（ハイスコア）</source>
        <extracomment>The score of a completed game (%1) that became the best of its grid size.</extracomment>
        <translation>Punkte: %1 (neuer Rekord)</translation>
    </message>
    <message>
        <source>スコア：%1</source>
        <extracomment>The score of a completed game (%1).</extracomment>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>%1、完成度 %2</source>
        <extracomment>The score label read out by a screen reader: %1 is the score, %2 the share of panels in their places (such as &quot;25%&quot;).</extracomment>
        <translation>%1, Fortschritt %2</translation>
    </message>
    <message>
        <source>マス数を変更すると現在プレー中のゲームが破棄されます。よろしいですか？</source>
        <extracomment>Asked before the game in progress is thrown away, when the player gives up (F3) or picks another grid size. Its plain meaning is &quot;Give up this game?&quot;.</extracomment>
        <translation>Dieses Spiel aufgeben?</translation>
    </message>
</context>
</TS>
