<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>race</name>
    <message>
        <source>race_rooms_title</source>
        <translation>Salas de carrera</translation>
    </message>
    <message>
        <source>race_rooms_column_name</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>race_rooms_column_cost</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>race_rooms_column_cards</source>
        <translation>Cartones</translation>
    </message>
    <message>
        <source>race_rooms_column_length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>race_rooms_column_players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>race_rooms_refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>race_rooms_join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>race_rooms_empty</source>
        <translation>No hay salas de carrera ahora.</translation>
    </message>
    <message>
        <source>race_rooms_length_long</source>
        <translation>Larga</translation>
    </message>
    <message>
        <source>race_rooms_length_short</source>
        <translation>Corta</translation>
    </message>
    <message>
        <source>race_eog_title</source>
        <translation>¡Fin de la carrera!</translation>
    </message>
    <message>
        <source>race_eog_title_achievements</source>
        <translation>Logros</translation>
    </message>
    <message>
        <source>race_eog_continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>race_eog_won</source>
        <translation>¡Terminaste con premio!</translation>
    </message>
    <message>
        <source>race_eog_no_bingos</source>
        <translation>Sin bingo esta vez. ¡La próxima!</translation>
    </message>
    <message>
        <source>race_effect_double_points</source>
        <translation>¡Puntos x2!</translation>
    </message>
    <message>
        <source>race_effect_minus_one_point</source>
        <translation>¡-1 punto!</translation>
    </message>
    <message>
        <source>race_effect_half_speed</source>
        <translation>¡Media velocidad!</translation>
    </message>
    <message>
        <source>race_effect_minus_three_points</source>
        <translation>¡-3 puntos!</translation>
    </message>
    <message>
        <source>race_effect_frozen</source>
        <translation>¡Congelado!</translation>
    </message>
    <message>
        <source>race_progress_place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>race_target_pick</source>
        <translation>¡Elige un piloto al que atacar!</translation>
    </message>
    <message>
        <source>race_target_standings</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>race_avatar_choose</source>
        <translation>Elige tu piloto</translation>
    </message>
    <message>
        <source>race_message_waiting</source>
        <translation>Esperando a más jugadores...</translation>
    </message>
    <message>
        <source>race_message_countdown</source>
        <translation>Una nueva carrera empieza en %1.</translation>
    </message>
    <message>
        <source>race_message_running</source>
        <translation>Espera, por favor: hay una carrera en curso. Pronto empezará otra.</translation>
    </message>
</context>
</TS>
