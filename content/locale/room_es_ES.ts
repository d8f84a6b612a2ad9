<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>room</name>
    <message numerus="yes">
        <source>card_purchase_cards</source>
        <translation>
            <numerusform>%n cartón</numerusform>
            <numerusform>%n cartones</numerusform>
        </translation>
    </message>
    <message>
        <source>wait_purchase_header</source>
        <translation>Potenciadores mientras esperas</translation>
    </message>
    <message numerus="yes">
        <source>wait_purchase_price</source>
        <translation>
            <numerusform>%n moneda</numerusform>
            <numerusform>%n monedas</numerusform>
        </translation>
    </message>
    <message>
        <source>wait_purchase_buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>buy_more_keys_description</source>
        <translation>¿Pocas llaves? ¡Consigue %1 más!</translation>
    </message>
    <message>
        <source>buy_more_power_ups_description</source>
        <translation>¿Pocos potenciadores? ¡Consigue %1 más!</translation>
    </message>
    <message>
        <source>buy_more_button</source>
        <translation>Comprar por %1</translation>
    </message>
    <message>
        <source>status_players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>status_cards</source>
        <translation>Cartones</translation>
    </message>
    <message>
        <source>status_bingos_left</source>
        <translation>Bingos restantes</translation>
    </message>
    <message>
        <source>status_ways_to_win</source>
        <translation>Cómo ganar</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>message_window_component_a_new_game_in_about</source>
        <translation>Nueva partida en unos %1</translation>
    </message>
    <message>
        <source>message_window_component_buy_cards</source>
        <translation>¡Compra tus cartones para la próxima ronda!</translation>
    </message>
    <message>
        <source>message_window_component_a_new_game_bingos</source>
        <translation>Una nueva partida empieza tras los últimos bingos. Bingos restantes: %1</translation>
    </message>
    <message>
        <source>message_window_component_getting_ready_for_next_round</source>
        <translation>Preparando la próxima ronda...</translation>
    </message>
    <message>
        <source>message_window_component_you_purchased_cards</source>
        <translation>Tus cartones están listos para la próxima ronda.</translation>
    </message>
    <message>
        <source>message_window_component_you_purchased_card</source>
        <translation>Tu cartón está listo para la próxima ronda.</translation>
    </message>
    <message>
        <source>message_window_component_buy_your_cards</source>
        <translation>¡Compra tus cartones ya!</translation>
    </message>
    <message numerus="yes">
        <source>urgency_animation_component_text</source>
        <translation>
            <numerusform>¡Queda %n bingo!</numerusform>
            <numerusform>¡Quedan %n bingos!</numerusform>
        </translation>
    </message>
    <message>
        <source>chat_skin_click_here_to_chat</source>
        <translation>Toca aquí para chatear</translation>
    </message>
    <message>
        <source>chat_skin_title</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>chat_skin_send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>chat_skin_close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>bingo_tournament_title</source>
        <translation>Torneo</translation>
    </message>
    <message>
        <source>bingo_tournament_pot</source>
        <translation>Bote de fichas</translation>
    </message>
    <message>
        <source>bingo_tournament_starts_in</source>
        <translation>Próximo torneo en %1 s</translation>
    </message>
    <message>
        <source>bingo_tournament_starts_soon</source>
        <translation>Empieza pronto</translation>
    </message>
    <message>
        <source>winner_list_title</source>
        <translation>Ganadores</translation>
    </message>
    <message>
        <source>winner_list_empty</source>
        <translation>Todavía no hay bingos en esta ronda</translation>
    </message>
    <message>
        <source>chat_skin_empty</source>
        <translation>Aún no hay mensajes. ¡Saluda!</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message numerus="yes">
        <source>global_seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tips</name>
    <message>
        <source>tip_component_tip_treasure_chests</source>
        <translation>Marca las casillas del tesoro para ganar cofres y ábrelos con llaves al final de la ronda.</translation>
    </message>
    <message>
        <source>tip_component_tip_dpg</source>
        <translation>Gira la ruleta diaria cada día para ganar premios gratis.</translation>
    </message>
    <message>
        <source>tip_component_tip_buy_max_cards</source>
        <translation>¡Cuatro cartones te dan cuatro veces más opciones de cantar BINGO!</translation>
    </message>
    <message>
        <source>tip_component_tip_daily_bonus</source>
        <translation>Vuelve cada día: tu bonificación diaria crece.</translation>
    </message>
    <message>
        <source>tip_component_tip_charge_power_up</source>
        <translation>Marca números para cargar la barra y tócala para usar un potenciador.</translation>
    </message>
    <message>
        <source>tip_component_tip_instant_win</source>
        <translation>El potenciador de premio instantáneo te da un premio al momento.</translation>
    </message>
    <message>
        <source>tip_component_tip_like</source>
        <translation>Danos un me gusta para enterarte antes de nuevas ciudades y regalos.</translation>
    </message>
    <message>
        <source>tip_component_tip_other_cities</source>
        <translation>Sube de nivel para desbloquear nuevas ciudades del mundo.</translation>
    </message>
    <message>
        <source>tip_component_tip_xp</source>
        <translation>Cada número marcado y cada bingo te dan experiencia.</translation>
    </message>
    <message>
        <source>tip_component_tip_keys</source>
        <translation>Las llaves abren cofres. Reúnelas para conseguir los premios.</translation>
    </message>
    <message>
        <source>tip_component_tip_fix_cards</source>
        <translation>Fija tus cartones para conservar los mismos números en la próxima ronda.</translation>
    </message>
    <message>
        <source>tip_component_tip_daub_radar</source>
        <translation>El impulso Alerta de marcado hace parpadear los números que se te pasaron.</translation>
    </message>
    <message>
        <source>tip_component_tip_autobingo</source>
        <translation>Con el impulso Bingo automático, el BINGO se canta solo.</translation>
    </message>
    <message>
        <source>tip_component_tip_amsterdam</source>
        <translation>Ámsterdam: cada bingo puede darte un tulipán para tu colección.</translation>
    </message>
    <message>
        <source>tip_component_tip_hongkong</source>
        <translation>Hong Kong: colecciona los farolillos del puerto.</translation>
    </message>
    <message>
        <source>tip_component_tip_berlin</source>
        <translation>Berlín: esta sala tiene sus propios packs de potenciadores.</translation>
    </message>
    <message>
        <source>tip_component_tip_montecarlo</source>
        <translation>Montecarlo: apuestas altas, premios mayores.</translation>
    </message>
    <message>
        <source>tip_component_tip_washington</source>
        <translation>Washington: colecciona los monumentos de la capital.</translation>
    </message>
</context>
</TS>
