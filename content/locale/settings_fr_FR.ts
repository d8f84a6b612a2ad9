<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>settings</name>
    <message>
        <source>settings_title</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>settings_music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>settings_effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>settings_voice</source>
        <translation>Voix de l'annonceur</translation>
    </message>
    <message>
        <source>settings_logout</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>settings_language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>settings_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>language_english</source>
        <translation>English</translation>
    </message>
    <message>
        <source>language_french</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>language_portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>language_russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>language_spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>credits</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Caldmere Bingo&lt;/u&gt;&lt;/b&gt;&lt;br/&gt;Version %VERSION%&lt;/p&gt;&lt;p&gt;&lt;b&gt;Réalisé par&lt;/b&gt;&lt;br/&gt;L'équipe Caldmere&lt;/p&gt;&lt;p&gt;&lt;b&gt;Merci&lt;/b&gt;&lt;br/&gt;À tous les joueurs qui crient bingo avec nous.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
