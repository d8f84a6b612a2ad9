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
    <message>
        <source>daily_bonus_total</source>
        <translation>Total: %1 tokens</translation>
    </message>
    <message>
        <source>daily_bonus_total_platinum</source>
        <translation>Platinum total: %1 tokens</translation>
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
</context>
</TS>
