<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>game</name>
    <message>
        <source>powerup_bar_component_charging</source>
        <translation>Charging</translation>
    </message>
    <message>
        <source>powerup_bar_component_powerup</source>
        <translation>Power-up!!</translation>
    </message>
    <message>
        <source>powerup_bar_component_cooldown</source>
        <translation>Cooldown</translation>
    </message>
    <message>
        <source>powerup_bar_component_buy_more</source>
        <translation>Buy More</translation>
    </message>
    <message>
        <source>powerup_bar_component_free</source>
        <translation>Free!</translation>
    </message>
    <message>
        <source>powerup_bar_component_tutorial</source>
        <translation>Tap the bar to use your power-up!</translation>
    </message>
</context>
</TS>
