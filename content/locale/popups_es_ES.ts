<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>popups</name>
    <message>
        <source>welcome_title</source>
        <translation>¡Bienvenido a Caldmere Bingo!</translation>
    </message>
    <message>
        <source>welcome_subtitle</source>
        <translation>Aquí tienes un regalo para empezar:</translation>
    </message>
    <message>
        <source>welcome_tokens</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>welcome_coins</source>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>welcome_powerups</source>
        <translation>Potenciadores</translation>
    </message>
    <message>
        <source>welcome_keys</source>
        <translation>Llaves</translation>
    </message>
    <message>
        <source>welcome_play</source>
        <translation>¡Jugar ya!</translation>
    </message>
    <message>
        <source>error_popup_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>error_popup_close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>alert_popup_reload</source>
        <translation>Recargar</translation>
    </message>
</context>
</TS>
