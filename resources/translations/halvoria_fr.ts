<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="ja">
<context>
    <name>Halvoria</name>
    <message>
        <source>鳴らす</source>
        <extracomment>The item of the sound and music submenus that turns it on.</extracomment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>鳴らさない</source>
        <extracomment>The item of the sound and music submenus that turns it off.</extracomment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>ミュージック</source>
        <extracomment>The settings submenu that turns the tune on or off.</extracomment>
        <translation>Musique</translation>
    </message>
    <message>
        <source>ハイスコアクリア</source>
        <extracomment>The settings menu&apos;s item that clears the best scores.</extracomment>
        <translation>Effacer les meilleurs scores</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The item that shows the game&apos;s name, version and copyright.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A message box&apos;s button.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <extracomment>A message box&apos;s button.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <extracomment>A message box&apos;s button answering a question; &amp; marks the Alt letter.</extracomment>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <extracomment>A message box&apos;s button answering a question; &amp; marks the Alt letter.</extracomment>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>ヒントを使ったゲームの得点は記録されません。</source>
        <extracomment>Added under the completion or give-up message of a game in which a hint was used.</extracomment>
        <translation>Le score d&apos;une partie jouée avec des indices n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>ハイスコアをクリアします。よろしいですか？</source>
        <extracomment>Asked before the best scores are cleared.</extracomment>
        <translation>Voulez-vous vraiment effacer les meilleurs scores&#xa0;?</translation>
    </message>
    <message>
        <source>%1 列 %2 行</source>
        <extracomment>A board cell read out by a screen reader: %1 is its column, %2 its row, both counted from 1.</extracomment>
        <translation>colonne %1, ligne %2</translation>
    </message>
</context>
</TS>
