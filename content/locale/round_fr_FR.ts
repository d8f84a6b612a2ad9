<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>game</name>
    <message>
        <source>powerup_bar_component_charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>powerup_bar_component_powerup</source>
        <translation>Bonus !!</translation>
    </message>
    <message>
        <source>powerup_bar_component_cooldown</source>
        <translation>Recharge</translation>
    </message>
    <message>
        <source>powerup_bar_component_buy_more</source>
        <translation>En acheter</translation>
    </message>
    <message>
        <source>powerup_bar_component_free</source>
        <translation>Gratuit !</translation>
    </message>
    <message>
        <source>powerup_bar_component_tutorial</source>
        <translation>Touchez la barre pour utiliser votre bonus !</translation>
    </message>
</context>
</TS>
