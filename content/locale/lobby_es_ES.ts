<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>dailybonus</name>
    <message>
        <source>daily_bonus_title</source>
        <translation>Bono diario</translation>
    </message>
    <message>
        <source>daily_bonus_title_platinum</source>
        <translation>Bono Platino</translation>
    </message>
    <message>
        <source>daily_bonus_headline</source>
        <translation>¡Ya tienes tu bono diario!</translation>
    </message>
    <message>
        <source>daily_bonus_headline_platinum</source>
        <translation>¡Tu bono del Club Platino!</translation>
    </message>
    <message>
        <source>daily_bonus_base</source>
        <translation>Fichas del día</translation>
    </message>
    <message>
        <source>daily_bonus_email</source>
        <translation>Bono por e-mail</translation>
    </message>
    <message>
        <source>daily_bonus_postcards</source>
        <translation>Colección de postales</translation>
    </message>
    <message>
        <source>daily_bonus_platinum_tokens</source>
        <translation>Fichas Platino</translation>
    </message>
    <message>
        <source>daily_bonus_platinum_powerups</source>
        <translation>Potenciadores Platino</translation>
    </message>
    <message>
        <source>daily_bonus_platinum_keys</source>
        <translation>Llaves Platino</translation>
    </message>
    <message>
        <source>daily_bonus_slots</source>
        <translation>Tragaperras</translation>
    </message>
    <message numerus="yes">
        <source>daily_bonus_total</source>
        <translation>
            <numerusform>Total: %n ficha</numerusform>
            <numerusform>Total: %n fichas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>daily_bonus_total_platinum</source>
        <translation>
            <numerusform>Total Platino: %n ficha</numerusform>
            <numerusform>Total Platino: %n fichas</numerusform>
        </translation>
    </message>
    <message>
        <source>daily_bonus_collect</source>
        <translation>Recoger</translation>
    </message>
    <message>
        <source>daily_bonus_join</source>
        <translation>Únete al Club</translation>
    </message>
</context>
<context>
    <name>navigation</name>
    <message>
        <source>navigation_boosts_idle</source>
        <translation>Impulsos</translation>
    </message>
    <message>
        <source>navigation_free_tokens</source>
        <translation>Gratis</translation>
    </message>
    <message>
        <source>navigation_daily_spin</source>
        <translation>Giro diario</translation>
    </message>
    <message>
        <source>navigation_profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>daily_timer_hours_minutes</source>
        <translation>en %1 h %2 min</translation>
    </message>
    <message>
        <source>daily_timer_seconds</source>
        <translation>en %1 s</translation>
    </message>
</context>
<context>
    <name>lobby</name>
    <message>
        <source>lobby_skin_play</source>
        <translation>JUGAR</translation>
    </message>
    <message>
        <source>lobby_skin_card_price</source>
        <translation>Precio del cartón</translation>
    </message>
    <message>
        <source>lobby_skin_unlocks_at_level</source>
        <translation>Se desbloquea en el nivel</translation>
    </message>
    <message>
        <source>lobby_skin_coming_soon</source>
        <translation>Próximamente</translation>
    </message>
    <message>
        <source>lobby_selector_normal</source>
        <translation>Ciudades</translation>
    </message>
    <message>
        <source>lobby_selector_special</source>
        <translation>Especial</translation>
    </message>
    <message>
        <source>lobby_selector_slots</source>
        <translation>Casino</translation>
    </message>
    <message>
        <source>lobby_skin_rule_sanfrancisco</source>
        <translation>Completa cualquier línea para ganar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_cairo</source>
        <translation>Completa cualquier línea para ganar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_rio</source>
        <translation>Dos líneas ganan la ronda</translation>
    </message>
    <message>
        <source>lobby_skin_rule_paris</source>
        <translation>Completa cualquier línea para ganar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_newyork</source>
        <translation>Marca las cuatro esquinas para ganar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_dubai</source>
        <translation>Completa cualquier línea para ganar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_london</source>
        <translation>Dos líneas ganan la ronda</translation>
    </message>
    <message>
        <source>lobby_skin_rule_tokyo</source>
        <translation>Completa cualquier línea para ganar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_mexicocity</source>
        <translation>Marca las cuatro esquinas para ganar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_rome</source>
        <translation>Completa cualquier línea para ganar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_lasvegas</source>
        <translation>Cartón lleno: cubre todo el cartón</translation>
    </message>
    <message>
        <source>lobby_skin_rule_sydney</source>
        <translation>Completa cualquier línea para ganar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_barcelona</source>
        <translation>Dos líneas ganan la ronda</translation>
    </message>
    <message>
        <source>lobby_skin_rule_seattle</source>
        <translation>Completa cualquier línea para ganar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_bangkok</source>
        <translation>Marca las cuatro esquinas para ganar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_prague</source>
        <translation>Completa cualquier línea para ganar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_amsterdam</source>
        <translation>Cada número marcado puede darte un objeto de colección</translation>
    </message>
    <message>
        <source>lobby_skin_rule_hongkong</source>
        <translation>Completa cualquier línea para ganar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_berlin</source>
        <translation>Completa cualquier línea para ganar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_montecarlo</source>
        <translation>Marca las cuatro esquinas para ganar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_washington</source>
        <translation>Cartón lleno: cubre todo el cartón</translation>
    </message>
</context>
</TS>
