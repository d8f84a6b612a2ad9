<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>dailybonus</name>
    <message>
        <source>daily_bonus_title</source>
        <translation>Daily Bonus</translation>
    </message>
    <message>
        <source>daily_bonus_title_platinum</source>
        <translation>Platinum Bonus</translation>
    </message>
    <message>
        <source>daily_bonus_headline</source>
        <translation>Your daily bonus is here!</translation>
    </message>
    <message>
        <source>daily_bonus_headline_platinum</source>
        <translation>Your Platinum Club bonus!</translation>
    </message>
    <message>
        <source>daily_bonus_base</source>
        <translation>Daily tokens</translation>
    </message>
    <message>
        <source>daily_bonus_email</source>
        <translation>E-mail bonus</translation>
    </message>
    <message>
        <source>daily_bonus_postcards</source>
        <translation>Postcard collection</translation>
    </message>
    <message>
        <source>daily_bonus_platinum_tokens</source>
        <translation>Platinum tokens</translation>
    </message>
    <message>
        <source>daily_bonus_platinum_powerups</source>
        <translation>Platinum power-ups</translation>
    </message>
    <message>
        <source>daily_bonus_platinum_keys</source>
        <translation>Platinum keys</translation>
    </message>
    <message>
        <source>daily_bonus_slots</source>
        <translation>Slot machine coins</translation>
    </message>
    <message numerus="yes">
        <source>daily_bonus_total</source>
        <translation>
            <numerusform>Total: %n token</numerusform>
            <numerusform>Total: %n tokens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>daily_bonus_total_platinum</source>
        <translation>
            <numerusform>Platinum total: %n token</numerusform>
            <numerusform>Platinum total: %n tokens</numerusform>
        </translation>
    </message>
    <message>
        <source>daily_bonus_collect</source>
        <translation>Collect</translation>
    </message>
    <message>
        <source>daily_bonus_join</source>
        <translation>Join the Club</translation>
    </message>
</context>
<context>
    <name>navigation</name>
    <message>
        <source>navigation_boosts_idle</source>
        <translation>Boosts</translation>
    </message>
    <message>
        <source>navigation_free_tokens</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>navigation_daily_spin</source>
        <translation>Daily spin</translation>
    </message>
    <message>
        <source>navigation_profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>daily_timer_hours_minutes</source>
        <translation>in %1h %2m</translation>
    </message>
    <message>
        <source>daily_timer_seconds</source>
        <translation>in %1s</translation>
    </message>
</context>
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
