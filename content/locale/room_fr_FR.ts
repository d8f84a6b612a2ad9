<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>game</name>
    <message>
        <source>chat_skin_click_here_to_chat</source>
        <translation>Touchez ici pour discuter</translation>
    </message>
    <message>
        <source>chat_skin_title</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>chat_skin_send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>chat_skin_close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>bingo_tournament_title</source>
        <translation>Tournoi</translation>
    </message>
    <message>
        <source>bingo_tournament_pot</source>
        <translation>Cagnotte de jetons</translation>
    </message>
    <message>
        <source>bingo_tournament_starts_in</source>
        <translation>Prochain tournoi dans %1 s</translation>
    </message>
    <message>
        <source>bingo_tournament_starts_soon</source>
        <translation>Bientôt</translation>
    </message>
    <message>
        <source>winner_list_title</source>
        <translation>Gagnants</translation>
    </message>
</context>
</TS>
