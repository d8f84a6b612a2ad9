<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>game</name>
    <message>
        <source>powerup_bar_component_charging</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>powerup_bar_component_powerup</source>
        <translation>¡¡Potenciador!!</translation>
    </message>
    <message>
        <source>powerup_bar_component_cooldown</source>
        <translation>Recarga</translation>
    </message>
    <message>
        <source>powerup_bar_component_buy_more</source>
        <translation>Comprar más</translation>
    </message>
    <message>
        <source>powerup_bar_component_free</source>
        <translation>¡Gratis!</translation>
    </message>
    <message>
        <source>powerup_bar_component_tutorial</source>
        <translation>¡Toca la barra para usar tu potenciador!</translation>
    </message>
</context>
</TS>
