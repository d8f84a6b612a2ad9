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
        <translation>Monedas para tragaperras</translation>
    </message>
    <message>
        <source>daily_bonus_total</source>
        <translation>Total: %1 fichas</translation>
    </message>
    <message>
        <source>daily_bonus_total_platinum</source>
        <translation>Total Platino: %1 fichas</translation>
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
        <translation>Turbos</translation>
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
</context>
</TS>
