<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>dailybonus</name>
    <message>
        <source>daily_bonus_title</source>
        <translation>Bônus diário</translation>
    </message>
    <message>
        <source>daily_bonus_title_platinum</source>
        <translation>Bônus Platina</translation>
    </message>
    <message>
        <source>daily_bonus_headline</source>
        <translation>Seu bônus diário chegou!</translation>
    </message>
    <message>
        <source>daily_bonus_headline_platinum</source>
        <translation>Seu bônus do Clube Platina!</translation>
    </message>
    <message>
        <source>daily_bonus_base</source>
        <translation>Fichas do dia</translation>
    </message>
    <message>
        <source>daily_bonus_email</source>
        <translation>Bônus de e-mail</translation>
    </message>
    <message>
        <source>daily_bonus_postcards</source>
        <translation>Coleção de cartões-postais</translation>
    </message>
    <message>
        <source>daily_bonus_platinum_tokens</source>
        <translation>Fichas Platina</translation>
    </message>
    <message>
        <source>daily_bonus_platinum_powerups</source>
        <translation>Power-ups Platina</translation>
    </message>
    <message>
        <source>daily_bonus_platinum_keys</source>
        <translation>Chaves Platina</translation>
    </message>
    <message>
        <source>daily_bonus_slots</source>
        <translation>Moedas do caça-níquel</translation>
    </message>
    <message>
        <source>daily_bonus_total</source>
        <translation>Total: %1 fichas</translation>
    </message>
    <message>
        <source>daily_bonus_total_platinum</source>
        <translation>Total Platina: %1 fichas</translation>
    </message>
    <message>
        <source>daily_bonus_collect</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>daily_bonus_join</source>
        <translation>Entrar no Clube</translation>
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
        <translation>Grátis</translation>
    </message>
    <message>
        <source>navigation_daily_spin</source>
        <translation>Giro diário</translation>
    </message>
    <message>
        <source>navigation_profile</source>
        <translation>Perfil</translation>
    </message>
</context>
</TS>
