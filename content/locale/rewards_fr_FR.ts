<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>popup</name>
    <message>
        <source>eog_popup_title</source>
        <translation>Fin de la partie !</translation>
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
        <translation>Bravo, vous avez gagné !</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_round_over</source>
        <translation>Pas de bingo cette fois. Voici vos gains :</translation>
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
    <message>
        <source>level_up_title</source>
        <translation>Niveau supérieur !</translation>
    </message>
    <message>
        <source>level_up_level_caption</source>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>level_up_congrats</source>
        <translation>Bravo ! Vous avez atteint le niveau %1 !</translation>
    </message>
    <message>
        <source>level_up_reward</source>
        <translation>Votre récompense</translation>
    </message>
    <message>
        <source>level_up_city_unlocked</source>
        <translation>Nouvelle ville débloquée !</translation>
    </message>
    <message>
        <source>level_up_slot_unlocked</source>
        <translation>Nouvelle machine à sous débloquée !</translation>
    </message>
    <message>
        <source>level_up_share</source>
        <translation>Partager avec mes amis</translation>
    </message>
    <message>
        <source>level_up_continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>level_up_go</source>
        <translation>Y jouer maintenant</translation>
    </message>
    <message>
        <source>eog_achievement_title</source>
        <translation>Succès obtenus !</translation>
    </message>
    <message>
        <source>eog_achievement_continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>eog_achievement_daily</source>
        <translation>par jour</translation>
    </message>
    <message>
        <source>achievement_tab_top_message</source>
        <translation>Vous avez plus de succès que %1 % des joueurs !</translation>
    </message>
    <message>
        <source>ways_to_win_title</source>
        <translation>Comment gagner</translation>
    </message>
    <message>
        <source>ways_to_win_lines</source>
        <translation>Complétez une ligne de cinq : horizontale, verticale ou en diagonale.</translation>
    </message>
    <message>
        <source>ways_to_win_free_square</source>
        <translation>La case libre du centre compte pour chaque ligne qui la traverse.</translation>
    </message>
    <message>
        <source>ways_to_win_daub</source>
        <translation>Marquez chaque numéro sur vos cartes dès qu'il est tiré.</translation>
    </message>
    <message>
        <source>ways_to_win_call</source>
        <translation>Ligne complète ? Appuyez vite sur BINGO ! Les plus rapides gagnent les meilleurs prix.</translation>
    </message>
    <message>
        <source>ways_to_win_bad_call</source>
        <translation>Crier BINGO ! sans ligne est une erreur : vérifiez d'abord votre carte.</translation>
    </message>
    <message>
        <source>ways_to_win_continue</source>
        <translation>Compris !</translation>
    </message>
    <message numerus="yes">
        <source>eog_chest_prize_coins</source>
        <translation>
            <numerusform>%n pièce</numerusform>
            <numerusform>%n pièces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>eog_chest_prize_tokens</source>
        <translation>
            <numerusform>%n jeton</numerusform>
            <numerusform>%n jetons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>eog_chest_prize_keys</source>
        <translation>
            <numerusform>%n clé</numerusform>
            <numerusform>%n clés</numerusform>
        </translation>
    </message>
    <message>
        <source>eog_chest_prize_powerup</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>eog_chest_prize_collectible</source>
        <translation>Objet de collection</translation>
    </message>
</context>
</TS>
