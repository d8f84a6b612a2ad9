<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>popup</name>
    <message>
        <source>eog_popup_title</source>
        <translation>Fim da rodada!</translation>
    </message>
    <message>
        <source>eog_popup_title_chests</source>
        <translation>Baús do tesouro</translation>
    </message>
    <message>
        <source>eog_popup_totals</source>
        <translation>Você ganhou</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_you_won</source>
        <translation>Parabéns, você ganhou!</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_round_over</source>
        <translation>Sem bingo desta vez. Veja o que você ganhou:</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_share</source>
        <translation>Compartilhar minha vitória com amigos</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_open_chests</source>
        <translation>Abrir baús</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_open_chest</source>
        <translation>Abrir baú</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_get_keys</source>
        <translation>Pegar chaves e abrir</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_get_key</source>
        <translation>Pegar chave e abrir</translation>
    </message>
    <message>
        <source>eog_treasure_chest_frame_component_skin_title</source>
        <translation>Cada chave abre um baú</translation>
    </message>
    <message>
        <source>eog_treasure_chest_frame_component_skin_continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>level_up_title</source>
        <translation>Subiu de nível!</translation>
    </message>
    <message>
        <source>level_up_level_caption</source>
        <translation>NÍVEL</translation>
    </message>
    <message>
        <source>level_up_congrats</source>
        <translation>Parabéns! Você chegou ao nível %1!</translation>
    </message>
    <message>
        <source>level_up_reward</source>
        <translation>Sua recompensa</translation>
    </message>
    <message>
        <source>level_up_city_unlocked</source>
        <translation>Nova cidade liberada!</translation>
    </message>
    <message>
        <source>level_up_slot_unlocked</source>
        <translation>Novo caça-níquel liberado!</translation>
    </message>
    <message>
        <source>level_up_share</source>
        <translation>Compartilhar com meus amigos</translation>
    </message>
    <message>
        <source>level_up_continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>level_up_go</source>
        <translation>Jogar lá agora</translation>
    </message>
    <message>
        <source>eog_achievement_title</source>
        <translation>Conquistas alcançadas!</translation>
    </message>
    <message>
        <source>eog_achievement_continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>eog_achievement_daily</source>
        <translation>por dia</translation>
    </message>
    <message>
        <source>achievement_tab_top_message</source>
        <translation>Você tem mais conquistas que %1% dos jogadores!</translation>
    </message>
    <message>
        <source>ways_to_win_title</source>
        <translation>Como ganhar</translation>
    </message>
    <message>
        <source>ways_to_win_lines</source>
        <translation>Complete uma linha de cinco: na horizontal, na vertical ou na diagonal.</translation>
    </message>
    <message>
        <source>ways_to_win_free_square</source>
        <translation>O quadrado livre do meio vale para todas as linhas que passam por ele.</translation>
    </message>
    <message>
        <source>ways_to_win_daub</source>
        <translation>Marque cada número nas suas cartelas assim que ele for sorteado.</translation>
    </message>
    <message>
        <source>ways_to_win_call</source>
        <translation>Linha completa? Aperte BINGO! rápido: os primeiros levam os melhores prêmios.</translation>
    </message>
    <message>
        <source>ways_to_win_bad_call</source>
        <translation>Gritar BINGO! sem linha é um erro: confira sua cartela antes.</translation>
    </message>
    <message>
        <source>ways_to_win_continue</source>
        <translation>Entendi!</translation>
    </message>
    <message numerus="yes">
        <source>eog_chest_prize_coins</source>
        <translation>
            <numerusform>%n moeda</numerusform>
            <numerusform>%n moedas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>eog_chest_prize_tokens</source>
        <translation>
            <numerusform>%n ficha</numerusform>
            <numerusform>%n fichas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>eog_chest_prize_keys</source>
        <translation>
            <numerusform>%n chave</numerusform>
            <numerusform>%n chaves</numerusform>
        </translation>
    </message>
    <message>
        <source>eog_chest_prize_powerup</source>
        <translation>Power-up</translation>
    </message>
    <message>
        <source>eog_chest_prize_collectible</source>
        <translation>Colecionável</translation>
    </message>
</context>
</TS>
