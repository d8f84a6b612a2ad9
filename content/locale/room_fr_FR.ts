<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>room</name>
    <message numerus="yes">
        <source>card_purchase_cards</source>
        <translation>
            <numerusform>%n carte</numerusform>
            <numerusform>%n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>wait_purchase_header</source>
        <translation>Bonus pendant l'attente</translation>
    </message>
    <message numerus="yes">
        <source>wait_purchase_price</source>
        <translation>
            <numerusform>%n pièce</numerusform>
            <numerusform>%n pièces</numerusform>
        </translation>
    </message>
    <message>
        <source>wait_purchase_buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>buy_more_keys_description</source>
        <translation>Peu de clés ? Prenez-en %1 !</translation>
    </message>
    <message>
        <source>buy_more_power_ups_description</source>
        <translation>Peu de bonus ? Prenez-en %1 !</translation>
    </message>
    <message>
        <source>buy_more_button</source>
        <translation>Acheter : %1</translation>
    </message>
    <message>
        <source>status_players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>status_cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>status_bingos_left</source>
        <translation>Bingos restants</translation>
    </message>
    <message>
        <source>status_ways_to_win</source>
        <translation>Comment gagner</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>message_window_component_a_new_game_in_about</source>
        <translation>Nouvelle partie dans environ %1</translation>
    </message>
    <message>
        <source>message_window_component_buy_cards</source>
        <translation>Achetez vos cartes pour la prochaine partie !</translation>
    </message>
    <message>
        <source>message_window_component_a_new_game_bingos</source>
        <translation>Nouvelle partie après les derniers bingos. Bingos restants : %1</translation>
    </message>
    <message>
        <source>message_window_component_getting_ready_for_next_round</source>
        <translation>La prochaine partie se prépare...</translation>
    </message>
    <message>
        <source>message_window_component_you_purchased_cards</source>
        <translation>Vos cartes sont prêtes pour la prochaine partie.</translation>
    </message>
    <message>
        <source>message_window_component_you_purchased_card</source>
        <translation>Votre carte est prête pour la prochaine partie.</translation>
    </message>
    <message>
        <source>message_window_component_buy_your_cards</source>
        <translation>Achetez vos cartes maintenant !</translation>
    </message>
    <message numerus="yes">
        <source>urgency_animation_component_text</source>
        <translation>
            <numerusform>Plus que %n bingo !</numerusform>
            <numerusform>Plus que %n bingos !</numerusform>
        </translation>
    </message>
    <message>
        <source>chat_skin_click_here_to_chat</source>
        <translation>Touchez ici pour discuter</translation>
    </message>
    <message>
        <source>chat_skin_title</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>chat_skin_send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>chat_skin_close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>bingo_tournament_title</source>
        <translation>Tournoi</translation>
    </message>
    <message>
        <source>bingo_tournament_pot</source>
        <translation>Cagnotte</translation>
    </message>
    <message>
        <source>bingo_tournament_starts_in</source>
        <translation>Prochain tournoi dans %1 s</translation>
    </message>
    <message>
        <source>bingo_tournament_starts_soon</source>
        <translation>Bientôt</translation>
    </message>
    <message>
        <source>winner_list_title</source>
        <translation>Gagnants</translation>
    </message>
    <message>
        <source>winner_list_empty</source>
        <translation>Pas encore de bingo dans cette partie</translation>
    </message>
    <message>
        <source>chat_skin_empty</source>
        <translation>Aucun message pour l'instant. Dites bonjour !</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message numerus="yes">
        <source>global_seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tips</name>
    <message>
        <source>tip_component_tip_treasure_chests</source>
        <translation>Marquez les cases trésor pour gagner des coffres, puis ouvrez-les avec des clés en fin de partie.</translation>
    </message>
    <message>
        <source>tip_component_tip_dpg</source>
        <translation>Faites tourner la roue chaque jour pour gagner des cadeaux.</translation>
    </message>
    <message>
        <source>tip_component_tip_buy_max_cards</source>
        <translation>Quatre cartes, c'est quatre fois plus de chances de crier BINGO !</translation>
    </message>
    <message>
        <source>tip_component_tip_daily_bonus</source>
        <translation>Revenez chaque jour : votre bonus quotidien grandit.</translation>
    </message>
    <message>
        <source>tip_component_tip_charge_power_up</source>
        <translation>Marquez des numéros pour charger la barre, puis touchez-la pour utiliser un bonus.</translation>
    </message>
    <message>
        <source>tip_component_tip_instant_win</source>
        <translation>Le bonus Gain immédiat vous offre un prix sur-le-champ.</translation>
    </message>
    <message>
        <source>tip_component_tip_like</source>
        <translation>Aimez notre page pour découvrir en premier les nouvelles villes et les cadeaux.</translation>
    </message>
    <message>
        <source>tip_component_tip_other_cities</source>
        <translation>Montez de niveau pour débloquer de nouvelles villes du monde entier.</translation>
    </message>
    <message>
        <source>tip_component_tip_xp</source>
        <translation>Chaque numéro marqué et chaque bingo vous rapportent de l'expérience.</translation>
    </message>
    <message>
        <source>tip_component_tip_keys</source>
        <translation>Les clés ouvrent les coffres. Collectionnez-les pour gagner ce qu'ils contiennent.</translation>
    </message>
    <message>
        <source>tip_component_tip_fix_cards</source>
        <translation>Gardez vos cartes pour rejouer les mêmes numéros à la prochaine partie.</translation>
    </message>
    <message>
        <source>tip_component_tip_daub_radar</source>
        <translation>Le boost Alerte de marquage fait clignoter les numéros oubliés.</translation>
    </message>
    <message>
        <source>tip_component_tip_autobingo</source>
        <translation>Avec le boost Bingo auto, le BINGO est crié pour vous.</translation>
    </message>
    <message>
        <source>tip_component_tip_amsterdam</source>
        <translation>Amsterdam : chaque bingo peut vous offrir une tulipe pour votre collection.</translation>
    </message>
    <message>
        <source>tip_component_tip_hongkong</source>
        <translation>Hong Kong : collectionnez les lanternes du port.</translation>
    </message>
    <message>
        <source>tip_component_tip_berlin</source>
        <translation>Berlin : cette salle a ses propres packs de bonus.</translation>
    </message>
    <message>
        <source>tip_component_tip_montecarlo</source>
        <translation>Monte-Carlo : grosses mises, gains encore plus gros.</translation>
    </message>
    <message>
        <source>tip_component_tip_washington</source>
        <translation>Washington : collectionnez les monuments de la capitale.</translation>
    </message>
</context>
</TS>
