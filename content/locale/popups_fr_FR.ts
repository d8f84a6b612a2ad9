<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>popups</name>
    <message>
        <source>welcome_title</source>
        <translation>Bienvenue sur Caldmere Bingo !</translation>
    </message>
    <message>
        <source>welcome_subtitle</source>
        <translation>Voici un cadeau pour bien commencer :</translation>
    </message>
    <message>
        <source>welcome_tokens</source>
        <translation>Jetons</translation>
    </message>
    <message>
        <source>welcome_coins</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>welcome_powerups</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>welcome_keys</source>
        <translation>Clés</translation>
    </message>
    <message>
        <source>welcome_play</source>
        <translation>Jouer !</translation>
    </message>
    <message>
        <source>error_popup_title</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>error_popup_close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>alert_popup_reload</source>
        <translation>Recharger</translation>
    </message>
</context>
</TS>
