<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>tutorial</name>
    <message>
        <source>tutorial_prompt_popup_purchase_cards</source>
        <translation>Toca el boleto para conseguir tu primer cartón. ¡Este va por nuestra cuenta!</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_bingo_ball_1</source>
        <translation>¡Salió el 7! Toca el 7 de tu cartón para marcarlo.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_bingo_ball_2</source>
        <translation>¡Ahí viene el 16! Márcalo en tu cartón.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_bingo_ball_3</source>
        <translation>¡57! Una marca más y tu línea está casi lista.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_power_up_ready</source>
        <translation>¡Tu potenciador está cargado! Tócalo para marcar un número gratis.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_calling_bingo</source>
        <translation>¡Una diagonal completa! Toca BINGO! para cobrar tu premio.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_play</source>
        <translation>¡Ya estás listo! Toca JUGAR para tu primera partida de verdad.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_daily_verse</source>
        <translation>Vuelve cada día por un versículo nuevo y un regalo diario.</translation>
    </message>
    <message>
        <source>tutorial_exit</source>
        <translation>Saltar tutorial</translation>
    </message>
    <message>
        <source>tutorial_continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>tutorial_title_tutorialExplanationPrompt</source>
        <translation>¡Bienvenido al bingo!</translation>
    </message>
    <message>
        <source>tutorial_body_tutorialExplanationPrompt</source>
        <translation>Juguemos juntos una partida de práctica. Se cantan números, los marcas en tu cartón, ¡y una línea completa gana!</translation>
    </message>
    <message>
        <source>tutorial_title_bingoBallsPrompt</source>
        <translation>Las bolas cantadas</translation>
    </message>
    <message>
        <source>tutorial_body_bingoBallsPrompt</source>
        <translation>Cada número nuevo aparece en la franja iluminada. ¡Estate atento y búscalo en tu cartón!</translation>
    </message>
    <message>
        <source>tutorial_title_findBubblePrompt</source>
        <translation>¡Encontraste un tesoro!</translation>
    </message>
    <message>
        <source>tutorial_body_findBubblePrompt</source>
        <translation>Algunas casillas esconden un cofre. Márcalas y abre los cofres con llaves al terminar la partida.</translation>
    </message>
    <message>
        <source>tutorial_title_tutorialCompletedPrompt</source>
        <translation>¡Bien jugado!</translation>
    </message>
    <message>
        <source>tutorial_body_tutorialCompletedPrompt</source>
        <translation>Ganaste tu primer bingo. Ya sabes todo lo que necesitas. ¡Suerte en las ciudades!</translation>
    </message>
    <message>
        <source>slots_tutorial_open_slots</source>
        <translation>¡Novedad: máquinas tragaperras! Toca la pestaña Casino para verlas.</translation>
    </message>
    <message>
        <source>slots_tutorial_tap_tab</source>
        <translation>Toca la pestaña Casino.</translation>
    </message>
    <message>
        <source>slots_tutorial_got_it</source>
        <translation>Entendido</translation>
    </message>
</context>
</TS>
