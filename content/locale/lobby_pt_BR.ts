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
        <translation>Cartões-postais</translation>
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
            <numerusform>Total Platina: %n ficha</numerusform>
            <numerusform>Total Platina: %n fichas</numerusform>
        </translation>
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
    <message>
        <source>daily_timer_hours_minutes</source>
        <translation>em %1h %2min</translation>
    </message>
    <message>
        <source>daily_timer_seconds</source>
        <translation>em %1s</translation>
    </message>
</context>
<context>
    <name>lobby</name>
    <message>
        <source>lobby_skin_play</source>
        <translation>JOGAR</translation>
    </message>
    <message>
        <source>lobby_skin_card_price</source>
        <translation>Preço da cartela</translation>
    </message>
    <message>
        <source>lobby_skin_unlocks_at_level</source>
        <translation>Libera no nível</translation>
    </message>
    <message>
        <source>lobby_skin_coming_soon</source>
        <translation>Em breve</translation>
    </message>
    <message>
        <source>lobby_selector_normal</source>
        <translation>Cidades</translation>
    </message>
    <message>
        <source>lobby_selector_special</source>
        <translation>Especial</translation>
    </message>
    <message>
        <source>lobby_selector_slots</source>
        <translation>Cassino</translation>
    </message>
    <message>
        <source>lobby_skin_rule_sanfrancisco</source>
        <translation>Complete qualquer linha para ganhar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_cairo</source>
        <translation>Complete qualquer linha para ganhar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_rio</source>
        <translation>Duas linhas ganham a rodada</translation>
    </message>
    <message>
        <source>lobby_skin_rule_paris</source>
        <translation>Complete qualquer linha para ganhar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_newyork</source>
        <translation>Marque os quatro cantos para ganhar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_dubai</source>
        <translation>Complete qualquer linha para ganhar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_london</source>
        <translation>Duas linhas ganham a rodada</translation>
    </message>
    <message>
        <source>lobby_skin_rule_tokyo</source>
        <translation>Complete qualquer linha para ganhar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_mexicocity</source>
        <translation>Marque os quatro cantos para ganhar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_rome</source>
        <translation>Complete qualquer linha para ganhar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_lasvegas</source>
        <translation>Cartela cheia: cubra a cartela toda</translation>
    </message>
    <message>
        <source>lobby_skin_rule_sydney</source>
        <translation>Complete qualquer linha para ganhar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_barcelona</source>
        <translation>Duas linhas ganham a rodada</translation>
    </message>
    <message>
        <source>lobby_skin_rule_seattle</source>
        <translation>Complete qualquer linha para ganhar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_bangkok</source>
        <translation>Marque os quatro cantos para ganhar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_prague</source>
        <translation>Complete qualquer linha para ganhar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_amsterdam</source>
        <translation>Cada número marcado pode revelar um item da coleção</translation>
    </message>
    <message>
        <source>lobby_skin_rule_hongkong</source>
        <translation>Complete qualquer linha para ganhar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_berlin</source>
        <translation>Complete qualquer linha para ganhar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_montecarlo</source>
        <translation>Marque os quatro cantos para ganhar</translation>
    </message>
    <message>
        <source>lobby_skin_rule_washington</source>
        <translation>Cartela cheia: cubra a cartela toda</translation>
    </message>
</context>
</TS>
