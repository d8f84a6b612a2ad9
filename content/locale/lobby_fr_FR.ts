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
        <translation>Votre bonus du jour est arrivé !</translation>
    </message>
    <message>
        <source>daily_bonus_headline_platinum</source>
        <translation>Votre bonus du Club Platine !</translation>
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
        <translation>Cartes postales</translation>
    </message>
    <message>
        <source>daily_bonus_platinum_tokens</source>
        <translation>Jetons Platine</translation>
    </message>
    <message>
        <source>daily_bonus_platinum_powerups</source>
        <translation>Bonus Platine</translation>
    </message>
    <message>
        <source>daily_bonus_platinum_keys</source>
        <translation>Clés Platine</translation>
    </message>
    <message>
        <source>daily_bonus_slots</source>
        <translation>Machines à sous</translation>
    </message>
    <message numerus="yes">
        <source>daily_bonus_total</source>
        <translation>
            <numerusform>Total : %n jeton</numerusform>
            <numerusform>Total : %n jetons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>daily_bonus_total_platinum</source>
        <translation>
            <numerusform>Total Platine : %n jeton</numerusform>
            <numerusform>Total Platine : %n jetons</numerusform>
        </translation>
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
    <message>
        <source>daily_timer_hours_minutes</source>
        <translation>dans %1 h %2 min</translation>
    </message>
    <message>
        <source>daily_timer_seconds</source>
        <translation>dans %1 s</translation>
    </message>
</context>
<context>
    <name>lobby</name>
    <message>
        <source>lobby_skin_play</source>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>lobby_skin_card_price</source>
        <translation>Prix de la carte</translation>
    </message>
    <message>
        <source>lobby_skin_unlocks_at_level</source>
        <translation>Se débloque au niveau</translation>
    </message>
    <message>
        <source>lobby_skin_coming_soon</source>
        <translation>Bientôt disponible</translation>
    </message>
    <message>
        <source>lobby_selector_normal</source>
        <translation>Villes</translation>
    </message>
    <message>
        <source>lobby_selector_special</source>
        <translation>Spécial</translation>
    </message>
    <message>
        <source>lobby_selector_slots</source>
        <translation>Casino</translation>
    </message>
    <message>
        <source>lobby_skin_rule_sanfrancisco</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_cairo</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_rio</source>
        <translation>Deux lignes pour gagner la partie</translation>
    </message>
    <message>
        <source>lobby_skin_rule_paris</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_newyork</source>
        <translation>Marquez les quatre coins pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_dubai</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_london</source>
        <translation>Deux lignes pour gagner la partie</translation>
    </message>
    <message>
        <source>lobby_skin_rule_tokyo</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_mexicocity</source>
        <translation>Marquez les quatre coins pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_rome</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_lasvegas</source>
        <translation>Carte pleine : couvrez toute la carte</translation>
    </message>
    <message>
        <source>lobby_skin_rule_sydney</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_barcelona</source>
        <translation>Deux lignes pour gagner la partie</translation>
    </message>
    <message>
        <source>lobby_skin_rule_seattle</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_bangkok</source>
        <translation>Marquez les quatre coins pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_prague</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_amsterdam</source>
        <translation>Chaque numéro marqué peut révéler un objet de collection</translation>
    </message>
    <message>
        <source>lobby_skin_rule_hongkong</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_berlin</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_montecarlo</source>
        <translation>Marquez les quatre coins pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_washington</source>
        <translation>Carte pleine : couvrez toute la carte</translation>
    </message>
</context>
</TS>
