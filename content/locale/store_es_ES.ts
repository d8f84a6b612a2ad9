<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>store</name>
    <message>
        <source>store_tab_coins</source>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>store_tab_tokens</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>store_tab_keys</source>
        <translation>Llaves</translation>
    </message>
    <message>
        <source>store_tab_power_ups</source>
        <translation>Potenciadores</translation>
    </message>
    <message>
        <source>store_tab_boosts</source>
        <translation>Impulsos</translation>
    </message>
    <message>
        <source>store_tab_collections</source>
        <translation>Colecciones</translation>
    </message>
    <message>
        <source>coins_tab_skin_free</source>
        <translation>gratis</translation>
    </message>
    <message>
        <source>coins_and_tokens_ir_x_more</source>
        <translation>%1% más</translation>
    </message>
    <message>
        <source>coins_and_tokens_ir_best_sign</source>
        <translation>Mejor oferta</translation>
    </message>
    <message>
        <source>coins_and_tokens_ir_popular_sign</source>
        <translation>Popular</translation>
    </message>
    <message>
        <source>coins_tile_unit</source>
        <translation>monedas</translation>
    </message>
    <message>
        <source>tokens_tile_unit</source>
        <translation>fichas</translation>
    </message>
    <message>
        <source>keys_tile_unit</source>
        <translation>llaves</translation>
    </message>
    <message>
        <source>coins_header</source>
        <translation>Consigue más monedas</translation>
    </message>
    <message>
        <source>tokens_header</source>
        <translation>Consigue más fichas</translation>
    </message>
    <message>
        <source>keys_header</source>
        <translation>Consigue más llaves</translation>
    </message>
    <message>
        <source>no_ads_note</source>
        <translation>Cualquier compra quita los anuncios</translation>
    </message>
    <message>
        <source>keys_unlock_note</source>
        <translation>Las llaves abren los cofres que ganas</translation>
    </message>
    <message>
        <source>keys_request_button</source>
        <translation>Pedir llaves a amigos</translation>
    </message>
    <message>
        <source>convert_header</source>
        <translation>Cambia fichas por monedas</translation>
    </message>
    <message>
        <source>convert_rate</source>
        <translation>1 ficha = 100 monedas</translation>
    </message>
    <message>
        <source>convert_you_get</source>
        <translation>Recibes</translation>
    </message>
    <message>
        <source>convert_button</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>convert_popup_title</source>
        <translation>Cambiar fichas</translation>
    </message>
    <message>
        <source>convert_popup_convert</source>
        <translation>Cambiar tus fichas</translation>
    </message>
    <message>
        <source>convert_popup_into</source>
        <translation>por</translation>
    </message>
    <message>
        <source>convert_popup_cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>convert_popup_confirm</source>
        <translation>Cambiar</translation>
    </message>
</context>
</TS>
