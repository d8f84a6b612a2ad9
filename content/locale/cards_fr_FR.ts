<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>cards</name>
    <message>
        <source>card_history_board</source>
        <translation>TABLEAU
DES BOULES</translation>
    </message>
    <message>
        <source>card_bingo_button</source>
        <translation>BINGO !</translation>
    </message>
    <message>
        <source>card_play_again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>card_overlay_bingo</source>
        <translation>BINGO !</translation>
    </message>
    <message>
        <source>card_overlay_auto_bingo</source>
        <translation>BINGO auto !</translation>
    </message>
    <message>
        <source>card_overlay_bad_call</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>card_overlay_blackout_bad_call</source>
        <translation>Carte pleine exigée !</translation>
    </message>
    <message>
        <source>card_overlay_game_over</source>
        <translation>Plus de bingos</translation>
    </message>
    <message>
        <source>card_overlay_double_payout</source>
        <translation>Gains doublés !</translation>
    </message>
    <message>
        <source>card_overlay_double_xp</source>
        <translation>XP doublée !</translation>
    </message>
    <message>
        <source>card_xp_pop</source>
        <translation>+%1 XP</translation>
    </message>
    <message numerus="yes">
        <source>card_coins_pop</source>
        <translation>
            <numerusform>+%n pièce</numerusform>
            <numerusform>+%n pièces</numerusform>
        </translation>
    </message>
    <message>
        <source>card_chest_pop</source>
        <translation>+1 coffre</translation>
    </message>
    <message>
        <source>game_choose_cards</source>
        <translation>Choisissez vos cartes</translation>
    </message>
    <message>
        <source>game_connecting</source>
        <translation>Recherche de votre place dans la salle…</translation>
    </message>
    <message>
        <source>game_over_title</source>
        <translation>PARTIE TERMINÉE</translation>
    </message>
    <message>
        <source>game_over_text</source>
        <translation>Tous les bingos ont été remportés</translation>
    </message>
</context>
</TS>
