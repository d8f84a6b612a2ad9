<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>game</name>
    <message>
        <source>powerup_bar_component_charging</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>powerup_bar_component_powerup</source>
        <translation>Power-up!!</translation>
    </message>
    <message>
        <source>powerup_bar_component_cooldown</source>
        <translation>Recarga</translation>
    </message>
    <message>
        <source>powerup_bar_component_buy_more</source>
        <translation>Comprar mais</translation>
    </message>
    <message>
        <source>powerup_bar_component_free</source>
        <translation>Grátis!</translation>
    </message>
    <message>
        <source>powerup_bar_component_tutorial</source>
        <translation>Toque na barra para usar seu power-up!</translation>
    </message>
</context>
</TS>
