<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>promotions</name>
    <message>
        <source>billboard_loading</source>
        <translation>Ya casi está…</translation>
    </message>
    <message>
        <source>billboard_title_offer</source>
        <translation>Oferta especial</translation>
    </message>
    <message>
        <source>billboard_text_offer</source>
        <translation>Tu paquete te espera: ¡hazte con él antes de que se acabe!</translation>
    </message>
    <message>
        <source>billboard_title_gift</source>
        <translation>¡Un regalo para ti!</translation>
    </message>
    <message>
        <source>billboard_text_gift</source>
        <translation>Premios gratis de nuestra parte: toca para recogerlos.</translation>
    </message>
    <message>
        <source>billboard_title_store</source>
        <translation>¡Recarga!</translation>
    </message>
    <message>
        <source>billboard_text_store</source>
        <translation>Llena los bolsillos en la tienda y sigue jugando.</translation>
    </message>
    <message>
        <source>billboard_title_play</source>
        <translation>¡Ven a jugar!</translation>
    </message>
    <message>
        <source>billboard_text_play</source>
        <translation>Una sala llena de jugadores te espera.</translation>
    </message>
    <message>
        <source>billboard_title_spin</source>
        <translation>Tu giro del día</translation>
    </message>
    <message>
        <source>billboard_text_spin</source>
        <translation>Gira la ruleta hoy y llévate un premio gratis.</translation>
    </message>
    <message>
        <source>billboard_title_friends</source>
        <translation>Mejor con amigos</translation>
    </message>
    <message>
        <source>billboard_text_friends</source>
        <translation>Invita a tus amigos y mándales regalos.</translation>
    </message>
    <message>
        <source>billboard_title_profile</source>
        <translation>Mira cuánto has avanzado</translation>
    </message>
    <message>
        <source>billboard_text_profile</source>
        <translation>Descubre tus logros y colecciones.</translation>
    </message>
    <message>
        <source>billboard_title_news</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>billboard_text_news</source>
        <translation>Te espera algo nuevo.</translation>
    </message>
</context>
<context>
    <name>dpg</name>
    <message>
        <source>dpg_popup_title</source>
        <translation>Ruleta de premios diaria</translation>
    </message>
    <message>
        <source>dpg_popup_day</source>
        <translation>Día %1</translation>
    </message>
    <message>
        <source>dpg_popup_winner</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>dpg_popup_choose</source>
        <translation>¡Gira la ruleta y gana un premio cada día!</translation>
    </message>
    <message>
        <source>dpg_popup_return_hint</source>
        <translation>¡Tu giro gratis está listo, y mañana hay otro!</translation>
    </message>
    <message>
        <source>dpg_popup_dontmiss</source>
        <translation>No te pierdas ningún día: ¡los premios crecen!</translation>
    </message>
    <message>
        <source>dpg_popup_tomorrow</source>
        <translation>Un giro gratis cada día</translation>
    </message>
    <message>
        <source>dpg_popup_component_eligible</source>
        <translation>¡GIRAR!</translation>
    </message>
    <message>
        <source>dpg_popup_component_platinum_spin</source>
        <translation>GIRO PLATINO</translation>
    </message>
    <message>
        <source>dpg_popup_component_buy</source>
        <translation>OTRO GIRO %1</translation>
    </message>
    <message>
        <source>dpg_popup_component_stop</source>
        <translation>¡PARAR!</translation>
    </message>
</context>
<context>
    <name>welcomeoffer</name>
    <message>
        <source>welcome_offer_title</source>
        <translation>¡Oferta de bienvenida!</translation>
    </message>
    <message>
        <source>welcome_offer_subtitle</source>
        <translation>Solo una vez, solo para jugadores nuevos</translation>
    </message>
    <message>
        <source>welcome_offer_tokens</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>welcome_offer_coins</source>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>welcome_offer_powerups</source>
        <translation>Potenciadores</translation>
    </message>
    <message>
        <source>welcome_offer_keys</source>
        <translation>Llaves</translation>
    </message>
    <message>
        <source>welcome_offer_buy</source>
        <translation>COMPRAR</translation>
    </message>
    <message>
        <source>welcome_offer_value</source>
        <translation>Valor: %1</translation>
    </message>
</context>
</TS>
