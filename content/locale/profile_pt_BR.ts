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
        <translation>Power-ups</translation>
    </message>
    <message>
        <source>account_powerups_title</source>
        <translation>Meus power-ups</translation>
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
        <translation>Power-ups grátis toda semana</translation>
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
    <message>
        <source>city_item_renderer_component_level</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>city_item_renderer_component_completed</source>
        <translation>Completa!</translation>
    </message>
    <message>
        <source>city_item_renderer_component_coming_soon</source>
        <translation>Em breve</translation>
    </message>
    <message>
        <source>collections_completion_bonus</source>
        <translation>Complete e ganhe mais fichas por dia</translation>
    </message>
    <message>
        <source>collections_back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>collection_item_unlock_with</source>
        <translation>Ganhe nos baús do bingo ou compre agora.</translation>
    </message>
    <message>
        <source>collection_item_buy_with</source>
        <translation>Comprar com moedas</translation>
    </message>
    <message>
        <source>friends_profile_loading</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>account_gift_title</source>
        <translation>Enviar um presente</translation>
    </message>
    <message>
        <source>account_gift_single</source>
        <translation>Marcação simples</translation>
    </message>
    <message>
        <source>account_gift_coin</source>
        <translation>Casa de moeda</translation>
    </message>
    <message>
        <source>account_gift_chest</source>
        <translation>Baú do tesouro</translation>
    </message>
    <message>
        <source>friends_achievements_theirs</source>
        <translation>Conquistas</translation>
    </message>
    <message>
        <source>friends_achievements_me</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>friends_achievements_mine</source>
        <translation>Suas conquistas</translation>
    </message>
    <message>
        <source>friends_achievements_column_theirs</source>
        <translation>Amigo</translation>
    </message>
    <message>
        <source>friends_achievements_column_mine</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>friends_account_powerups_title</source>
        <translation>Power-ups</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>store_collections_tab_skin_complete</source>
        <translation>Coleção completa!</translation>
    </message>
    <message>
        <source>store_collections_tab_skin_incomplete</source>
        <translation>Junte todos os itens para completar a cidade!</translation>
    </message>
    <message>
        <source>store_collections_tab_skin_of</source>
        <translation>de %1</translation>
    </message>
</context>
</TS>
