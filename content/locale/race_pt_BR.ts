<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>race</name>
    <message>
        <source>race_rooms_title</source>
        <translation>Salas de corrida</translation>
    </message>
    <message>
        <source>race_rooms_column_name</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>race_rooms_column_cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>race_rooms_column_cards</source>
        <translation>Cartelas</translation>
    </message>
    <message>
        <source>race_rooms_column_length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>race_rooms_column_players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>race_rooms_refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>race_rooms_join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>race_rooms_empty</source>
        <translation>Nenhuma sala de corrida no momento.</translation>
    </message>
    <message>
        <source>race_rooms_length_long</source>
        <translation>Longa</translation>
    </message>
    <message>
        <source>race_rooms_length_short</source>
        <translation>Curta</translation>
    </message>
    <message>
        <source>race_eog_title</source>
        <translation>Fim da corrida!</translation>
    </message>
    <message>
        <source>race_eog_title_achievements</source>
        <translation>Conquistas</translation>
    </message>
    <message>
        <source>race_eog_continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>race_eog_won</source>
        <translation>Você terminou com prêmio!</translation>
    </message>
    <message>
        <source>race_eog_no_bingos</source>
        <translation>Sem bingo nesta corrida. Na próxima!</translation>
    </message>
    <message>
        <source>race_effect_double_points</source>
        <translation>Pontos em dobro!</translation>
    </message>
    <message>
        <source>race_effect_minus_one_point</source>
        <translation>-1 ponto!</translation>
    </message>
    <message>
        <source>race_effect_half_speed</source>
        <translation>Meia velocidade!</translation>
    </message>
    <message>
        <source>race_effect_minus_three_points</source>
        <translation>-3 pontos!</translation>
    </message>
    <message>
        <source>race_effect_frozen</source>
        <translation>Congelado!</translation>
    </message>
    <message>
        <source>race_progress_place</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>race_target_pick</source>
        <translation>Escolha um piloto para atingir!</translation>
    </message>
    <message>
        <source>race_target_standings</source>
        <translation>Classificação</translation>
    </message>
    <message>
        <source>race_avatar_choose</source>
        <translation>Escolha seu piloto</translation>
    </message>
    <message>
        <source>race_message_waiting</source>
        <translation>Aguardando mais jogadores...</translation>
    </message>
    <message>
        <source>race_message_countdown</source>
        <translation>Uma nova corrida começa em %1.</translation>
    </message>
    <message>
        <source>race_message_running</source>
        <translation>Aguarde: uma corrida está em andamento. Outra começará em breve.</translation>
    </message>
</context>
</TS>
