<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>settings</name>
    <message>
        <source>settings_title</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>settings_music</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>settings_effects</source>
        <translation>Sound effects</translation>
    </message>
    <message>
        <source>settings_voice</source>
        <translation>Caller's voice</translation>
    </message>
    <message>
        <source>settings_logout</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>settings_language</source>
        <translation>Language</translation>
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
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Caldmere Bingo&lt;/u&gt;&lt;/b&gt;&lt;br/&gt;Version %VERSION%&lt;/p&gt;&lt;p&gt;&lt;b&gt;Made by&lt;/b&gt;&lt;br/&gt;The Caldmere team&lt;/p&gt;&lt;p&gt;&lt;b&gt;Thanks&lt;/b&gt;&lt;br/&gt;To every player who shouts bingo with us.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
