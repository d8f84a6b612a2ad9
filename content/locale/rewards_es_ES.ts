<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>popup</name>
    <message>
        <source>eog_popup_title</source>
        <translation>¡Fin de la ronda!</translation>
    </message>
    <message>
        <source>eog_popup_title_chests</source>
        <translation>Cofres del tesoro</translation>
    </message>
    <message>
        <source>eog_popup_totals</source>
        <translation>Has ganado</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_you_won</source>
        <translation>¡Enhorabuena, has ganado!</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_round_over</source>
        <translation>Esta vez no hubo bingo. Esto es lo que has ganado:</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_share</source>
        <translation>Compartir mi victoria con amigos</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_open_chests</source>
        <translation>Abrir cofres</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_open_chest</source>
        <translation>Abrir cofre</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_get_keys</source>
        <translation>Conseguir llaves y abrir</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_get_key</source>
        <translation>Conseguir llave y abrir</translation>
    </message>
    <message>
        <source>eog_treasure_chest_frame_component_skin_title</source>
        <translation>Cada llave abre un cofre</translation>
    </message>
    <message>
        <source>eog_treasure_chest_frame_component_skin_continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>level_up_title</source>
        <translation>¡Subes de nivel!</translation>
    </message>
    <message>
        <source>level_up_level_caption</source>
        <translation>NIVEL</translation>
    </message>
    <message>
        <source>level_up_congrats</source>
        <translation>¡Enhorabuena! ¡Has llegado al nivel %1!</translation>
    </message>
    <message>
        <source>level_up_reward</source>
        <translation>Tu recompensa</translation>
    </message>
    <message>
        <source>level_up_city_unlocked</source>
        <translation>¡Nueva ciudad desbloqueada!</translation>
    </message>
    <message>
        <source>level_up_slot_unlocked</source>
        <translation>¡Nueva tragaperras desbloqueada!</translation>
    </message>
    <message>
        <source>level_up_share</source>
        <translation>Compartirlo con mis amigos</translation>
    </message>
    <message>
        <source>level_up_continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>level_up_go</source>
        <translation>Jugar allí ahora</translation>
    </message>
    <message>
        <source>eog_achievement_title</source>
        <translation>¡Logros conseguidos!</translation>
    </message>
    <message>
        <source>eog_achievement_continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>eog_achievement_daily</source>
        <translation>al día</translation>
    </message>
    <message>
        <source>achievement_tab_top_message</source>
        <translation>¡Tienes más logros que el %1% de los jugadores!</translation>
    </message>
    <message>
        <source>ways_to_win_title</source>
        <translation>Cómo ganar</translation>
    </message>
    <message>
        <source>ways_to_win_lines</source>
        <translation>Completa una línea de cinco: horizontal, vertical o en diagonal.</translation>
    </message>
    <message>
        <source>ways_to_win_free_square</source>
        <translation>La casilla libre del centro cuenta para cada línea que pasa por ella.</translation>
    </message>
    <message>
        <source>ways_to_win_daub</source>
        <translation>Marca cada número en tus cartones en cuanto lo canten.</translation>
    </message>
    <message>
        <source>ways_to_win_call</source>
        <translation>¿Línea completa? ¡Pulsa BINGO! rápido: los primeros se llevan los mejores premios.</translation>
    </message>
    <message>
        <source>ways_to_win_bad_call</source>
        <translation>Cantar ¡BINGO! sin línea es un error: revisa antes tu cartón.</translation>
    </message>
    <message>
        <source>ways_to_win_continue</source>
        <translation>¡Entendido!</translation>
    </message>
    <message numerus="yes">
        <source>eog_chest_prize_coins</source>
        <translation>
            <numerusform>%n moneda</numerusform>
            <numerusform>%n monedas</numerusform>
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
            <numerusform>%n llave</numerusform>
            <numerusform>%n llaves</numerusform>
        </translation>
    </message>
    <message>
        <source>eog_chest_prize_powerup</source>
        <translation>Potenciador</translation>
    </message>
    <message>
        <source>eog_chest_prize_collectible</source>
        <translation>Coleccionable</translation>
    </message>
</context>
</TS>
