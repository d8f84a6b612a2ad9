<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>game</name>
    <message>
        <source>exit_room_command_please_confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>exit_room_command_are_you_sure</source>
        <translation>Voulez-vous vraiment quitter cette salle ?</translation>
    </message>
    <message>
        <source>game_skin_fix_cards</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>game_skin_fix_tooltip_1</source>
        <translation>Marque tous les numéros déjà tirés sur vos cartes</translation>
    </message>
    <message>
        <source>game_skin_fix_tooltip_2</source>
        <translation>et retire les marques sur les numéros pas encore tirés.</translation>
    </message>
</context>
<context>
    <name>popup</name>
    <message>
        <source>popup_skin_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>popup_skin_cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>popup_skin_continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>popup_skin_collect</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>popup_skin_like</source>
        <translation>J’aime</translation>
    </message>
    <message>
        <source>popup_skin_like_message</source>
        <translation>Aimez notre page Facebook pour les nouveautés et des cadeaux gratuits !</translation>
    </message>
    <message>
        <source>popup_skin_get_more</source>
        <translation>En obtenir plus</translation>
    </message>
    <message>
        <source>popup_skin_convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>popup_skin_convert_title</source>
        <translation>Convertir des jetons</translation>
    </message>
    <message>
        <source>popup_skin_convert_message</source>
        <translation>Convertir %1 en %2 ?</translation>
    </message>
    <message numerus="yes">
        <source>popup_skin_convert_tokens</source>
        <translation>
            <numerusform>%n jeton</numerusform>
            <numerusform>%n jetons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>popup_skin_convert_coins</source>
        <translation>
            <numerusform>%n pièce</numerusform>
            <numerusform>%n pièces</numerusform>
        </translation>
    </message>
    <message>
        <source>popup_skin_congratulations_title</source>
        <translation>Félicitations !</translation>
    </message>
    <message numerus="yes">
        <source>popup_skin_congratulations_tokens</source>
        <translation>
            <numerusform>Vous avez gagné %n jeton !</numerusform>
            <numerusform>Vous avez gagné %n jetons !</numerusform>
        </translation>
    </message>
    <message>
        <source>popup_skin_not_enough_tokens_title</source>
        <translation>Pas assez de jetons</translation>
    </message>
    <message>
        <source>popup_skin_not_enough_tokens_message</source>
        <translation>Il vous faut plus de jetons pour acheter ces cartes.</translation>
    </message>
    <message>
        <source>popup_skin_winning_patterns_title</source>
        <translation>Façons de gagner</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_title</source>
        <translation>Connexion perdue</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_message</source>
        <translation>Reconnexion à la salle…</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_failed_title</source>
        <translation>Reconnexion impossible</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_failed_message</source>
        <translation>Impossible de joindre la salle. Retournez au hall et réessayez.</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_reconnect</source>
        <translation>Se reconnecter</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_leave_room</source>
        <translation>Quitter la salle</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_failed_leave_room</source>
        <translation>Retour au hall</translation>
    </message>
    <message>
        <source>connectivity_alert_title</source>
        <translation>Pas de connexion</translation>
    </message>
    <message>
        <source>connectivity_alert_no_network</source>
        <translation>Pas de connexion Internet. Vérifiez votre réseau : le jeu reprend dès votre retour en ligne.</translation>
    </message>
    <message>
        <source>reward_video_button_text</source>
        <translation>Regarder la vidéo</translation>
    </message>
    <message>
        <source>reward_title_free_tokens</source>
        <translation>Jetons gratuits !</translation>
    </message>
    <message numerus="yes">
        <source>reward_video_persuader</source>
        <translation>
            <numerusform>Regardez une courte vidéo et gagnez %n jeton gratuit !</numerusform>
            <numerusform>Regardez une courte vidéo et gagnez %n jetons gratuits !</numerusform>
        </translation>
    </message>
    <message>
        <source>daily_bonus_popup_skin_collect</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>reward_title_reward_received</source>
        <translation>Récompense reçue !</translation>
    </message>
    <message numerus="yes">
        <source>reward_reward_tokens_received</source>
        <translation>
            <numerusform>Vous avez reçu %n jeton gratuit. Bon jeu !</numerusform>
            <numerusform>Vous avez reçu %n jetons gratuits. Bon jeu !</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mobile</name>
    <message>
        <source>popup_title_please_try_again</source>
        <translation>Veuillez réessayer</translation>
    </message>
    <message>
        <source>register_guest_invalid_username</source>
        <translation>Ce nom ne peut pas être utilisé. Choisissez-en un autre.</translation>
    </message>
</context>
<context>
    <name>dpg</name>
    <message>
        <source>dpg_popup_component_are_you_sure</source>
        <translation>Voulez-vous vraiment fermer le Prix du jour ?</translation>
    </message>
    <message>
        <source>dpg_popup_spin_error_message</source>
        <translation>Le tirage n’a pas pu aboutir. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>different_boost_confirmation_popup</source>
        <translation>Un autre boost est déjà actif. Acheter celui-ci le remplacera. Continuer ?</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>global_single_daub</source>
        <translation>Marquage simple</translation>
    </message>
    <message>
        <source>global_double_daub</source>
        <translation>Double marquage</translation>
    </message>
    <message>
        <source>global_instant_win</source>
        <translation>Victoire instantanée</translation>
    </message>
    <message>
        <source>global_coin_square</source>
        <translation>Case à pièces</translation>
    </message>
    <message>
        <source>global_treasure_chest</source>
        <translation>Coffre au trésor</translation>
    </message>
    <message>
        <source>global_double_xp</source>
        <translation>XP double</translation>
    </message>
    <message>
        <source>global_xp_sign</source>
        <translation>XP</translation>
    </message>
    <message>
        <source>global_double_payout</source>
        <translation>Gains doublés</translation>
    </message>
    <message>
        <source>global_next_balls</source>
        <translation>Boules suivantes</translation>
    </message>
    <message>
        <source>global_super_charged</source>
        <translation>Super chargé</translation>
    </message>
    <message>
        <source>timer_days</source>
        <translation>%1 j</translation>
    </message>
    <message>
        <source>timer_hours</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>timer_minutes</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>timer_seconds</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>places</name>
    <message numerus="yes">
        <source>places_points</source>
        <translation>
            <numerusform>%1 pt</numerusform>
            <numerusform>%1 pts</numerusform>
        </translation>
    </message>
    <message>
        <source>places_row</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>places_finished</source>
        <translation>%1</translation>
    </message>
</context>
</TS>
