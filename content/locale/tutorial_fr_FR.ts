<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>tutorial</name>
    <message>
        <source>tutorial_prompt_popup_purchase_cards</source>
        <translation>Touchez le ticket pour obtenir votre première carte. C'est cadeau !</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_bingo_ball_1</source>
        <translation>Le 7 est sorti ! Touchez le 7 sur votre carte pour le marquer.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_bingo_ball_2</source>
        <translation>Voici le 16 ! Marquez-le sur votre carte.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_bingo_ball_3</source>
        <translation>57 ! Encore un numéro et votre ligne est presque finie.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_power_up_ready</source>
        <translation>Votre bonus est chargé ! Touchez-le pour marquer un numéro gratuitement.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_calling_bingo</source>
        <translation>Une diagonale complète ! Touchez BINGO! pour gagner.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_play</source>
        <translation>Vous êtes prêt ! Touchez JOUER pour votre première vraie partie.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_daily_verse</source>
        <translation>Reviens chaque jour pour un nouveau verset et un cadeau quotidien.</translation>
    </message>
    <message>
        <source>tutorial_exit</source>
        <translation>Passer le tutoriel</translation>
    </message>
    <message>
        <source>tutorial_continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>tutorial_title_tutorialExplanationPrompt</source>
        <translation>Bienvenue au bingo !</translation>
    </message>
    <message>
        <source>tutorial_body_tutorialExplanationPrompt</source>
        <translation>Faisons une partie d'essai ensemble. Des numéros sont tirés, vous les marquez sur votre carte, et une ligne complète gagne !</translation>
    </message>
    <message>
        <source>tutorial_title_bingoBallsPrompt</source>
        <translation>Les boules tirées</translation>
    </message>
    <message>
        <source>tutorial_body_bingoBallsPrompt</source>
        <translation>Chaque nouveau numéro arrive dans la bande éclairée. Gardez l'œil dessus et trouvez-le sur votre carte !</translation>
    </message>
    <message>
        <source>tutorial_title_findBubblePrompt</source>
        <translation>Vous avez trouvé un trésor !</translation>
    </message>
    <message>
        <source>tutorial_body_findBubblePrompt</source>
        <translation>Certaines cases cachent un coffre. Marquez-les et ouvrez les coffres avec des clés après la partie.</translation>
    </message>
    <message>
        <source>tutorial_title_tutorialCompletedPrompt</source>
        <translation>Bien joué !</translation>
    </message>
    <message>
        <source>tutorial_body_tutorialCompletedPrompt</source>
        <translation>Vous avez gagné votre premier bingo. Vous savez maintenant tout ce qu'il faut. Bonne chance dans les villes !</translation>
    </message>
    <message>
        <source>slots_tutorial_open_slots</source>
        <translation>Du nouveau : les machines à sous ! Touchez l'onglet Casino pour les découvrir.</translation>
    </message>
    <message>
        <source>slots_tutorial_tap_tab</source>
        <translation>Touchez l'onglet Casino.</translation>
    </message>
    <message>
        <source>slots_tutorial_got_it</source>
        <translation>Compris</translation>
    </message>
</context>
</TS>
