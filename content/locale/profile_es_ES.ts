<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>profile</name>
    <message>
        <source>achievement_popup_title</source>
        <translation>¡Logro conseguido!</translation>
    </message>
    <message>
        <source>achievement_popup_continue</source>
        <translation>¡Genial!</translation>
    </message>
    <message>
        <source>achievement_daily_sign</source>
        <translation>al día</translation>
    </message>
    <message>
        <source>profile_title</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>profile_tab_account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>profile_tab_collections</source>
        <translation>Colecciones</translation>
    </message>
    <message>
        <source>profile_tab_achievements</source>
        <translation>Logros</translation>
    </message>
    <message>
        <source>profile_tab_subscription</source>
        <translation>Club Platino</translation>
    </message>
    <message>
        <source>account_level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>account_bingos</source>
        <translation>Bingos</translation>
    </message>
    <message>
        <source>account_daily_rate</source>
        <translation>Bono diario de fichas</translation>
    </message>
    <message>
        <source>account_coins</source>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>account_tokens</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>account_keys</source>
        <translation>Llaves</translation>
    </message>
    <message>
        <source>account_powerups</source>
        <translation>Potenciadores</translation>
    </message>
    <message>
        <source>account_powerups_title</source>
        <translation>Mis potenciadores</translation>
    </message>
    <message>
        <source>account_boosts</source>
        <translation>Impulsos</translation>
    </message>
    <message>
        <source>account_boosts_idle</source>
        <translation>¡Consigue un impulso!</translation>
    </message>
    <message>
        <source>account_boosts_active</source>
        <translation>Quedan %1</translation>
    </message>
    <message>
        <source>account_get_more</source>
        <translation>Conseguir más</translation>
    </message>
    <message>
        <source>account_join_club</source>
        <translation>Unirse al club</translation>
    </message>
    <message>
        <source>subscription_title</source>
        <translation>Club Platino</translation>
    </message>
    <message>
        <source>subscription_subtitle</source>
        <translation>Eres miembro. ¡Disfruta de todas las ventajas!</translation>
    </message>
    <message>
        <source>subscription_perk_tokens</source>
        <translation>Fichas extra en cada bono diario</translation>
    </message>
    <message>
        <source>subscription_perk_coins</source>
        <translation>Premios en monedas más grandes</translation>
    </message>
    <message>
        <source>subscription_perk_cities</source>
        <translation>Todas las ciudades abiertas</translation>
    </message>
    <message>
        <source>subscription_perk_powerups</source>
        <translation>Potenciadores gratis cada semana</translation>
    </message>
    <message>
        <source>subscription_perk_boosts</source>
        <translation>Impulsos más largos</translation>
    </message>
    <message>
        <source>subscription_perk_support</source>
        <translation>Ayuda prioritaria de nuestro equipo</translation>
    </message>
    <message>
        <source>subscription_thanks</source>
        <translation>¡Gracias por ser miembro!</translation>
    </message>
    <message>
        <source>city_item_renderer_component_level</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>city_item_renderer_component_completed</source>
        <translation>¡Completa!</translation>
    </message>
    <message>
        <source>city_item_renderer_component_coming_soon</source>
        <translation>Próximamente</translation>
    </message>
    <message>
        <source>collections_completion_bonus</source>
        <translation>Complétala y gana más fichas al día</translation>
    </message>
    <message>
        <source>collections_back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>collection_item_unlock_with</source>
        <translation>Gánalo en los cofres del bingo o cómpralo ya.</translation>
    </message>
    <message>
        <source>collection_item_buy_with</source>
        <translation>Comprar con monedas</translation>
    </message>
    <message>
        <source>friends_profile_loading</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>account_gift_title</source>
        <translation>Enviar un regalo</translation>
    </message>
    <message>
        <source>account_gift_single</source>
        <translation>Marca simple</translation>
    </message>
    <message>
        <source>account_gift_coin</source>
        <translation>Casilla de monedas</translation>
    </message>
    <message>
        <source>account_gift_chest</source>
        <translation>Cofre del tesoro</translation>
    </message>
    <message>
        <source>friends_achievements_theirs</source>
        <translation>Logros</translation>
    </message>
    <message>
        <source>friends_achievements_me</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>friends_achievements_mine</source>
        <translation>Tus logros</translation>
    </message>
    <message>
        <source>friends_achievements_column_theirs</source>
        <translation>Amigo</translation>
    </message>
    <message>
        <source>friends_achievements_column_mine</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>friends_account_powerups_title</source>
        <translation>Potenciadores</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>store_collections_tab_skin_complete</source>
        <translation>¡Colección completa!</translation>
    </message>
    <message>
        <source>store_collections_tab_skin_incomplete</source>
        <translation>¡Reúne todos los objetos para completar la ciudad!</translation>
    </message>
    <message>
        <source>store_collections_tab_skin_of</source>
        <translation>de %1</translation>
    </message>
</context>
</TS>
