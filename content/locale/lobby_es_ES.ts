<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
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
        <translation>Tragaperras</translation>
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
