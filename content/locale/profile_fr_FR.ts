<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>profile</name>
    <message>
        <source>achievement_popup_title</source>
        <translation>Succès débloqué !</translation>
    </message>
    <message>
        <source>achievement_popup_continue</source>
        <translation>Super !</translation>
    </message>
    <message>
        <source>achievement_daily_sign</source>
        <translation>par jour</translation>
    </message>
    <message>
        <source>profile_title</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>profile_tab_account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>profile_tab_collections</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>profile_tab_achievements</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>profile_tab_subscription</source>
        <translation>Club Platine</translation>
    </message>
    <message>
        <source>account_level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>account_bingos</source>
        <translation>Bingos</translation>
    </message>
    <message>
        <source>account_daily_rate</source>
        <translation>Bonus quotidien de jetons</translation>
    </message>
    <message>
        <source>account_coins</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>account_tokens</source>
        <translation>Jetons</translation>
    </message>
    <message>
        <source>account_keys</source>
        <translation>Clés</translation>
    </message>
    <message>
        <source>account_powerups</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>account_powerups_title</source>
        <translation>Mes bonus</translation>
    </message>
    <message>
        <source>account_boosts</source>
        <translation>Boosts</translation>
    </message>
    <message>
        <source>account_boosts_idle</source>
        <translation>Prends un boost !</translation>
    </message>
    <message>
        <source>account_boosts_active</source>
        <translation>Encore %1</translation>
    </message>
    <message>
        <source>account_get_more</source>
        <translation>En avoir plus</translation>
    </message>
    <message>
        <source>account_join_club</source>
        <translation>Rejoindre le club</translation>
    </message>
    <message>
        <source>subscription_title</source>
        <translation>Club Platine</translation>
    </message>
    <message>
        <source>subscription_subtitle</source>
        <translation>Tu es membre. Profite de tous les avantages !</translation>
    </message>
    <message>
        <source>subscription_perk_tokens</source>
        <translation>Des jetons en plus à chaque bonus quotidien</translation>
    </message>
    <message>
        <source>subscription_perk_coins</source>
        <translation>De plus grosses récompenses en pièces</translation>
    </message>
    <message>
        <source>subscription_perk_cities</source>
        <translation>Toutes les villes ouvertes</translation>
    </message>
    <message>
        <source>subscription_perk_powerups</source>
        <translation>Des bonus gratuits chaque semaine</translation>
    </message>
    <message>
        <source>subscription_perk_boosts</source>
        <translation>Des boosts plus longs</translation>
    </message>
    <message>
        <source>subscription_perk_support</source>
        <translation>Une aide prioritaire de notre équipe</translation>
    </message>
    <message>
        <source>subscription_thanks</source>
        <translation>Merci d'être membre !</translation>
    </message>
</context>
</TS>
