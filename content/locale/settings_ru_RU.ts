<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>settings</name>
    <message>
        <source>settings_title</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>settings_music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>settings_effects</source>
        <translation>Звуковые эффекты</translation>
    </message>
    <message>
        <source>settings_voice</source>
        <translation>Голос ведущего</translation>
    </message>
    <message>
        <source>settings_logout</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>settings_language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>settings_ok</source>
        <translation>ОК</translation>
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
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Caldmere Bingo&lt;/u&gt;&lt;/b&gt;&lt;br/&gt;Версия %VERSION%&lt;/p&gt;&lt;p&gt;&lt;b&gt;Создатели&lt;/b&gt;&lt;br/&gt;Команда Caldmere&lt;/p&gt;&lt;p&gt;&lt;b&gt;Спасибо&lt;/b&gt;&lt;br/&gt;Всем игрокам, которые кричат «бинго» вместе с нами.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
