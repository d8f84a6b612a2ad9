<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>popups</name>
    <message>
        <source>welcome_title</source>
        <translation>Bem-vindo ao Caldmere Bingo!</translation>
    </message>
    <message>
        <source>welcome_subtitle</source>
        <translation>Aqui está um presente para você começar:</translation>
    </message>
    <message>
        <source>welcome_tokens</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>welcome_coins</source>
        <translation>Moedas</translation>
    </message>
    <message>
        <source>welcome_powerups</source>
        <translation>Power-ups</translation>
    </message>
    <message>
        <source>welcome_keys</source>
        <translation>Chaves</translation>
    </message>
    <message>
        <source>welcome_play</source>
        <translation>Jogar agora!</translation>
    </message>
    <message>
        <source>error_popup_title</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>error_popup_close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>alert_popup_reload</source>
        <translation>Recarregar</translation>
    </message>
</context>
</TS>
