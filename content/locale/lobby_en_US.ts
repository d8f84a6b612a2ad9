<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>lobby</name>
    <message>
        <source>lobby_skin_play</source>
        <translation>PLAY</translation>
    </message>
    <message>
        <source>lobby_skin_card_price</source>
        <translation>Card price</translation>
    </message>
    <message>
        <source>lobby_skin_unlocks_at_level</source>
        <translation>Unlocks at level</translation>
    </message>
    <message>
        <source>lobby_skin_coming_soon</source>
        <translation>Coming soon</translation>
    </message>
    <message>
        <source>lobby_selector_normal</source>
        <translation>Cities</translation>
    </message>
    <message>
        <source>lobby_selector_special</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>lobby_selector_slots</source>
        <translation>Slots</translation>
    </message>
    <message>
        <source>lobby_skin_rule_sanfrancisco</source>
        <translation>Complete any line to win</translation>
    </message>
    <message>
        <source>lobby_skin_rule_cairo</source>
        <translation>Complete any line to win</translation>
    </message>
    <message>
        <source>lobby_skin_rule_rio</source>
        <translation>Two lines win the round</translation>
    </message>
    <message>
        <source>lobby_skin_rule_paris</source>
        <translation>Complete any line to win</translation>
    </message>
    <message>
        <source>lobby_skin_rule_newyork</source>
        <translation>Daub all four corners to win</translation>
    </message>
    <message>
        <source>lobby_skin_rule_dubai</source>
        <translation>Complete any line to win</translation>
    </message>
    <message>
        <source>lobby_skin_rule_london</source>
        <translation>Two lines win the round</translation>
    </message>
    <message>
        <source>lobby_skin_rule_tokyo</source>
        <translation>Complete any line to win</translation>
    </message>
    <message>
        <source>lobby_skin_rule_mexicocity</source>
        <translation>Daub all four corners to win</translation>
    </message>
    <message>
        <source>lobby_skin_rule_rome</source>
        <translation>Complete any line to win</translation>
    </message>
    <message>
        <source>lobby_skin_rule_lasvegas</source>
        <translation>Blackout: cover the whole card</translation>
    </message>
    <message>
        <source>lobby_skin_rule_sydney</source>
        <translation>Complete any line to win</translation>
    </message>
    <message>
        <source>lobby_skin_rule_barcelona</source>
        <translation>Two lines win the round</translation>
    </message>
    <message>
        <source>lobby_skin_rule_seattle</source>
        <translation>Complete any line to win</translation>
    </message>
    <message>
        <source>lobby_skin_rule_bangkok</source>
        <translation>Daub all four corners to win</translation>
    </message>
    <message>
        <source>lobby_skin_rule_prague</source>
        <translation>Complete any line to win</translation>
    </message>
    <message>
        <source>lobby_skin_rule_amsterdam</source>
        <translation>Every daub can find a collection item</translation>
    </message>
    <message>
        <source>lobby_skin_rule_hongkong</source>
        <translation>Complete any line to win</translation>
    </message>
    <message>
        <source>lobby_skin_rule_berlin</source>
        <translation>Complete any line to win</translation>
    </message>
    <message>
        <source>lobby_skin_rule_montecarlo</source>
        <translation>Daub all four corners to win</translation>
    </message>
    <message>
        <source>lobby_skin_rule_washington</source>
        <translation>Blackout: cover the whole card</translation>
    </message>
</context>
</TS>
