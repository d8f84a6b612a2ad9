<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>dailybonus</name>
    <message>
        <source>daily_bonus_title</source>
        <translation>Bonus du jour</translation>
    </message>
    <message>
        <source>daily_bonus_title_platinum</source>
        <translation>Bonus Platine</translation>
    </message>
    <message>
        <source>daily_bonus_headline</source>
        <translation>Votre bonus du jour est arrivé !</translation>
    </message>
    <message>
        <source>daily_bonus_headline_platinum</source>
        <translation>Votre bonus du Club Platine !</translation>
    </message>
    <message>
        <source>daily_bonus_base</source>
        <translation>Jetons du jour</translation>
    </message>
    <message>
        <source>daily_bonus_email</source>
        <translation>Bonus e-mail</translation>
    </message>
    <message>
        <source>daily_bonus_postcards</source>
        <translation>Collection de cartes postales</translation>
    </message>
    <message>
        <source>daily_bonus_platinum_tokens</source>
        <translation>Jetons Platine</translation>
    </message>
    <message>
        <source>daily_bonus_platinum_powerups</source>
        <translation>Power-ups Platine</translation>
    </message>
    <message>
        <source>daily_bonus_platinum_keys</source>
        <translation>Clés Platine</translation>
    </message>
    <message>
        <source>daily_bonus_slots</source>
        <translation>Pièces de machine à sous</translation>
    </message>
    <message>
        <source>daily_bonus_total</source>
        <translation>Total : %1 jetons</translation>
    </message>
    <message>
        <source>daily_bonus_total_platinum</source>
        <translation>Total Platine : %1 jetons</translation>
    </message>
    <message>
        <source>daily_bonus_collect</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>daily_bonus_join</source>
        <translation>Rejoindre le Club</translation>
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
        <translation>Gratuit</translation>
    </message>
    <message>
        <source>navigation_daily_spin</source>
        <translation>Tour du jour</translation>
    </message>
    <message>
        <source>navigation_profile</source>
        <translation>Profil</translation>
    </message>
</context>
</TS>
