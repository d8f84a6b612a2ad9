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
        <translation>Course terminée !</translation>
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
        <translation>Vous finissez dans les gains !</translation>
    </message>
    <message>
        <source>race_eog_no_bingos</source>
        <translation>Pas de bingo cette fois. La prochaine !</translation>
    </message>
    <message>
        <source>race_effect_double_points</source>
        <translation>Points x2 !</translation>
    </message>
    <message>
        <source>race_effect_minus_one_point</source>
        <translation>-1 point !</translation>
    </message>
    <message>
        <source>race_effect_half_speed</source>
        <translation>Demi-vitesse !</translation>
    </message>
    <message>
        <source>race_effect_minus_three_points</source>
        <translation>-3 points !</translation>
    </message>
    <message>
        <source>race_effect_frozen</source>
        <translation>Gelé !</translation>
    </message>
    <message>
        <source>race_progress_place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>race_target_pick</source>
        <translation>Choisissez un pilote à viser !</translation>
    </message>
    <message>
        <source>race_target_standings</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>race_avatar_choose</source>
        <translation>Choisissez votre pilote</translation>
    </message>
    <message>
        <source>race_message_waiting</source>
        <translation>En attente d'autres joueurs...</translation>
    </message>
    <message>
        <source>race_message_countdown</source>
        <translation>Une nouvelle course commence dans %1.</translation>
    </message>
    <message>
        <source>race_message_running</source>
        <translation>Veuillez patienter : une course est en cours. Une nouvelle course commencera bientôt.</translation>
    </message>
</context>
</TS>
