<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>profile</name>
    <message>
        <source>achievement_popup_title</source>
        <translation>Conquista desbloqueada!</translation>
    </message>
    <message>
        <source>achievement_popup_continue</source>
        <translation>Demais!</translation>
    </message>
    <message>
        <source>achievement_daily_sign</source>
        <translation>por dia</translation>
    </message>
    <message>
        <source>profile_title</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>profile_tab_account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>profile_tab_collections</source>
        <translation>Coleções</translation>
    </message>
    <message>
        <source>profile_tab_achievements</source>
        <translation>Conquistas</translation>
    </message>
    <message>
        <source>profile_tab_subscription</source>
        <translation>Clube Platina</translation>
    </message>
    <message>
        <source>account_level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>account_bingos</source>
        <translation>Bingos</translation>
    </message>
    <message>
        <source>account_daily_rate</source>
        <translation>Bônus diário de fichas</translation>
    </message>
    <message>
        <source>account_coins</source>
        <translation>Moedas</translation>
    </message>
    <message>
        <source>account_tokens</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>account_keys</source>
        <translation>Chaves</translation>
    </message>
    <message>
        <source>account_powerups</source>
        <translation>Poderes</translation>
    </message>
    <message>
        <source>account_powerups_title</source>
        <translation>Meus poderes</translation>
    </message>
    <message>
        <source>account_boosts</source>
        <translation>Turbos</translation>
    </message>
    <message>
        <source>account_boosts_idle</source>
        <translation>Pegue um turbo!</translation>
    </message>
    <message>
        <source>account_boosts_active</source>
        <translation>Faltam %1</translation>
    </message>
    <message>
        <source>account_get_more</source>
        <translation>Pegar mais</translation>
    </message>
    <message>
        <source>account_join_club</source>
        <translation>Entrar no clube</translation>
    </message>
    <message>
        <source>subscription_title</source>
        <translation>Clube Platina</translation>
    </message>
    <message>
        <source>subscription_subtitle</source>
        <translation>Você é membro. Aproveite todas as vantagens!</translation>
    </message>
    <message>
        <source>subscription_perk_tokens</source>
        <translation>Fichas extras em todo bônus diário</translation>
    </message>
    <message>
        <source>subscription_perk_coins</source>
        <translation>Prêmios maiores em moedas</translation>
    </message>
    <message>
        <source>subscription_perk_cities</source>
        <translation>Todas as cidades liberadas</translation>
    </message>
    <message>
        <source>subscription_perk_powerups</source>
        <translation>Poderes grátis toda semana</translation>
    </message>
    <message>
        <source>subscription_perk_boosts</source>
        <translation>Turbos mais longos</translation>
    </message>
    <message>
        <source>subscription_perk_support</source>
        <translation>Ajuda prioritária da nossa equipe</translation>
    </message>
    <message>
        <source>subscription_thanks</source>
        <translation>Obrigado por ser membro!</translation>
    </message>
</context>
</TS>
