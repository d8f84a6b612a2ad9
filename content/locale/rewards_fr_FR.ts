<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>popup</name>
    <message>
        <source>eog_popup_title</source>
        <translation>Fin de la partie !</translation>
    </message>
    <message>
        <source>eog_popup_title_chests</source>
        <translation>Coffres au trésor</translation>
    </message>
    <message>
        <source>eog_popup_totals</source>
        <translation>Vous gagnez</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_you_won</source>
        <translation>Bravo, vous avez gagné !</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_round_over</source>
        <translation>Pas de bingo cette fois. Voici vos gains :</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_share</source>
        <translation>Partager ma victoire avec mes amis</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_open_chests</source>
        <translation>Ouvrir les coffres</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_open_chest</source>
        <translation>Ouvrir le coffre</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_get_keys</source>
        <translation>Obtenir des clés et ouvrir</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_get_key</source>
        <translation>Obtenir une clé et ouvrir</translation>
    </message>
    <message>
        <source>eog_treasure_chest_frame_component_skin_title</source>
        <translation>Chaque clé ouvre un coffre</translation>
    </message>
    <message>
        <source>eog_treasure_chest_frame_component_skin_continue</source>
        <translation>Continuer</translation>
    </message>
</context>
</TS>
