<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>profile</name>
    <message>
        <source>achievement_popup_title</source>
        <translation>Succès débloqué !</translation>
    </message>
    <message>
        <source>achievement_popup_continue</source>
        <translation>Super !</translation>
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
        <translation>Prenez un boost !</translation>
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
        <translation>Vous êtes membre. Profitez de tous les avantages !</translation>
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
        <translation>Merci d'être membre !</translation>
    </message>
    <message>
        <source>city_item_renderer_component_level</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>city_item_renderer_component_completed</source>
        <translation>Terminée !</translation>
    </message>
    <message>
        <source>city_item_renderer_component_coming_soon</source>
        <translation>Bientôt</translation>
    </message>
    <message>
        <source>collections_completion_bonus</source>
        <translation>Complétez-la pour plus de jetons par jour</translation>
    </message>
    <message>
        <source>collections_back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>collection_item_unlock_with</source>
        <translation>Gagnez-le dans les coffres du bingo, ou achetez-le maintenant.</translation>
    </message>
    <message>
        <source>collection_item_buy_with</source>
        <translation>Acheter avec des pièces</translation>
    </message>
    <message>
        <source>friends_profile_loading</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>account_gift_title</source>
        <translation>Envoyer un cadeau</translation>
    </message>
    <message>
        <source>account_gift_single</source>
        <translation>Marquage simple</translation>
    </message>
    <message>
        <source>account_gift_coin</source>
        <translation>Case pièce</translation>
    </message>
    <message>
        <source>account_gift_chest</source>
        <translation>Coffre au trésor</translation>
    </message>
    <message>
        <source>friends_achievements_theirs</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>friends_achievements_me</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>friends_achievements_mine</source>
        <translation>Vos succès</translation>
    </message>
    <message>
        <source>friends_achievements_column_theirs</source>
        <translation>Ami</translation>
    </message>
    <message>
        <source>friends_achievements_column_mine</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>friends_account_powerups_title</source>
        <translation>Bonus</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>store_collections_tab_skin_complete</source>
        <translation>Collection terminée !</translation>
    </message>
    <message>
        <source>store_collections_tab_skin_incomplete</source>
        <translation>Réunissez tous les objets pour terminer la ville !</translation>
    </message>
    <message>
        <source>store_collections_tab_skin_of</source>
        <translation>sur %1</translation>
    </message>
</context>
</TS>
