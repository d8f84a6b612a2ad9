<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>popups</name>
    <message>
        <source>welcome_title</source>
        <translation>Welcome to Caldmere Bingo!</translation>
    </message>
    <message>
        <source>welcome_subtitle</source>
        <translation>Here is a gift to get you started:</translation>
    </message>
    <message>
        <source>welcome_tokens</source>
        <translation>Tokens</translation>
    </message>
    <message>
        <source>welcome_coins</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>welcome_powerups</source>
        <translation>Power-ups</translation>
    </message>
    <message>
        <source>welcome_keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>welcome_play</source>
        <translation>Play now!</translation>
    </message>
    <message>
        <source>error_popup_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>error_popup_close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>alert_popup_reload</source>
        <translation>Reload</translation>
    </message>
</context>
</TS>
