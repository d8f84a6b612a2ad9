<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>cards</name>
    <message>
        <source>card_history_board</source>
        <translation>HISTORIAL
DE BOLAS</translation>
    </message>
    <message>
        <source>card_bingo_button</source>
        <translation>¡BINGO!</translation>
    </message>
    <message>
        <source>card_play_again</source>
        <translation>Jugar otra vez</translation>
    </message>
    <message>
        <source>card_overlay_bingo</source>
        <translation>¡BINGO!</translation>
    </message>
    <message>
        <source>card_overlay_auto_bingo</source>
        <translation>¡BINGO automático!</translation>
    </message>
    <message>
        <source>card_overlay_bad_call</source>
        <translation>¡Bingo fallido!</translation>
    </message>
    <message>
        <source>card_overlay_blackout_bad_call</source>
        <translation>¡Solo cartón lleno!</translation>
    </message>
    <message>
        <source>card_overlay_game_over</source>
        <translation>No quedan bingos</translation>
    </message>
    <message>
        <source>card_overlay_double_payout</source>
        <translation>¡Premio doble!</translation>
    </message>
    <message>
        <source>card_overlay_double_xp</source>
        <translation>¡XP doble!</translation>
    </message>
    <message>
        <source>card_xp_pop</source>
        <translation>+%1 XP</translation>
    </message>
    <message numerus="yes">
        <source>card_coins_pop</source>
        <translation>
            <numerusform>+%n moneda</numerusform>
            <numerusform>+%n monedas</numerusform>
        </translation>
    </message>
    <message>
        <source>card_chest_pop</source>
        <translation>+1 cofre</translation>
    </message>
    <message>
        <source>game_choose_cards</source>
        <translation>Elige tus cartones</translation>
    </message>
    <message>
        <source>game_connecting</source>
        <translation>Buscando tu sitio en la sala…</translation>
    </message>
    <message>
        <source>game_over_title</source>
        <translation>FIN DE LA PARTIDA</translation>
    </message>
    <message>
        <source>game_over_text</source>
        <translation>Ya se han cantado todos los bingos</translation>
    </message>
</context>
</TS>
