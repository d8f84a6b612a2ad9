<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>slots</name>
    <message>
        <source>slots_tournament_title</source>
        <translation>TOURNOI</translation>
    </message>
    <message>
        <source>slots_tournament_starts_soon</source>
        <translation>NOUVEAU TOURNOI 
 BIENTÔT !</translation>
    </message>
    <message numerus="yes">
        <source>slots_tournament_starts_in</source>
        <translation>
            <numerusform>NOUVEAU TOURNOI 
 DANS %1 SECONDE !</numerusform>
            <numerusform>NOUVEAU TOURNOI 
 DANS %1 SECONDES !</numerusform>
        </translation>
    </message>
    <message>
        <source>slots_tournament_pot</source>
        <translation>CAGNOTTE : %1</translation>
    </message>
    <message>
        <source>slots_paytable_title</source>
        <translation>Table des gains</translation>
    </message>
    <message>
        <source>slots_paytable_ok</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>free_spin_animation_1_free_spin</source>
        <translation>%1 TOUR GRATUIT</translation>
    </message>
    <message numerus="yes">
        <source>free_spin_animation_free_spins</source>
        <translation>
            <numerusform>%1 TOUR GRATUIT</numerusform>
            <numerusform>%1 TOURS GRATUITS</numerusform>
        </translation>
    </message>
    <message>
        <source>slots_spin</source>
        <translation>LANCER</translation>
    </message>
    <message>
        <source>slots_stop</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>slots_auto_spin</source>
        <translation>LANCER
AUTO</translation>
    </message>
    <message>
        <source>slots_auto_spin_stop</source>
        <translation>ARRÊTER
AUTO</translation>
    </message>
    <message>
        <source>slots_max_bet</source>
        <translation>MISE
MAX</translation>
    </message>
    <message>
        <source>slots_pays</source>
        <translation>GAINS</translation>
    </message>
    <message>
        <source>slots_bet</source>
        <translation>MISE</translation>
    </message>
    <message>
        <source>slots_payout</source>
        <translation>GAIN</translation>
    </message>
    <message>
        <source>slots_big_win</source>
        <translation>GROS GAIN !</translation>
    </message>
</context>
<context>
    <name>popup</name>
    <message>
        <source>tournament_result_popup_title</source>
        <translation>Tournoi terminé !</translation>
    </message>
    <message>
        <source>tournament_result_popup_place</source>
        <translation>Votre place</translation>
    </message>
    <message>
        <source>tournament_result_popup_collect</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>tournament_result_popup_footer</source>
        <translation>Participez à d'autres tournois %1 et remportez de plus gros lots !</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>global_slots</source>
        <translation>de machines à sous</translation>
    </message>
    <message>
        <source>global_game_name</source>
        <translation>Caldmere Bingo</translation>
    </message>
</context>
</TS>
