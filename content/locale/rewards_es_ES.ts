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
</context>
</TS>
