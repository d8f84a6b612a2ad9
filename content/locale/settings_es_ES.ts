<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>settings</name>
    <message>
        <source>settings_title</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>settings_music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>settings_effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>settings_voice</source>
        <translation>Voz del locutor</translation>
    </message>
    <message>
        <source>settings_logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>settings_language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>settings_ok</source>
        <translation>Aceptar</translation>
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
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Caldmere Bingo&lt;/u&gt;&lt;/b&gt;&lt;br/&gt;Versión %VERSION%&lt;/p&gt;&lt;p&gt;&lt;b&gt;Hecho por&lt;/b&gt;&lt;br/&gt;El equipo de Caldmere&lt;/p&gt;&lt;p&gt;&lt;b&gt;Gracias&lt;/b&gt;&lt;br/&gt;A todos los jugadores que cantan bingo con nosotros.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
