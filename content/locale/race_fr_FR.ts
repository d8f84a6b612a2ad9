<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>race</name>
    <message>
        <source>race_rooms_title</source>
        <translation>Salles de course</translation>
    </message>
    <message>
        <source>race_rooms_column_name</source>
        <translation>Salle</translation>
    </message>
    <message>
        <source>race_rooms_column_cost</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>race_rooms_column_cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>race_rooms_column_length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>race_rooms_column_players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>race_rooms_refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>race_rooms_join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>race_rooms_empty</source>
        <translation>Aucune salle de course pour l'instant.</translation>
    </message>
    <message>
        <source>race_rooms_length_long</source>
        <translation>Longue</translation>
    </message>
    <message>
        <source>race_rooms_length_short</source>
        <translation>Courte</translation>
    </message>
    <message>
        <source>race_eog_title</source>
        <translation>Course terminée !</translation>
    </message>
    <message>
        <source>race_eog_title_achievements</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>race_eog_continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>race_eog_won</source>
        <translation>Vous finissez dans les gains !</translation>
    </message>
    <message>
        <source>race_eog_no_bingos</source>
        <translation>Pas de bingo cette fois. La prochaine !</translation>
    </message>
</context>
</TS>
