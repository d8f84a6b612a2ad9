<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>game</name>
    <message>
        <source>powerup_bar_component_charging</source>
        <translation>Заряжается</translation>
    </message>
    <message>
        <source>powerup_bar_component_powerup</source>
        <translation>Усилитель!!</translation>
    </message>
    <message>
        <source>powerup_bar_component_cooldown</source>
        <translation>Перезарядка</translation>
    </message>
    <message>
        <source>powerup_bar_component_buy_more</source>
        <translation>Купить ещё</translation>
    </message>
    <message>
        <source>powerup_bar_component_free</source>
        <translation>Бесплатно!</translation>
    </message>
    <message>
        <source>powerup_bar_component_tutorial</source>
        <translation>Нажмите на полосу, чтобы применить усилитель!</translation>
    </message>
</context>
</TS>
