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
    <message numerus="yes">
        <source>coins_tab_skin_free</source>
        <translation>
            <numerusform>¡%n gratis!</numerusform>
            <numerusform>¡%n gratis!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tokens_tab_skin_free</source>
        <translation>
            <numerusform>¡%n gratis!</numerusform>
            <numerusform>¡%n gratis!</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>coins_tile_unit</source>
        <translation>
            <numerusform>moneda</numerusform>
            <numerusform>monedas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tokens_tile_unit</source>
        <translation>
            <numerusform>ficha</numerusform>
            <numerusform>fichas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>keys_tile_unit</source>
        <translation>
            <numerusform>llave</numerusform>
            <numerusform>llaves</numerusform>
        </translation>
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
    <message>
        <source>power_ups_header</source>
        <translation>Potenciadores por monedas</translation>
    </message>
    <message>
        <source>power_ups_note</source>
        <translation>¡Los potenciadores te ayudan a ganar más rápido!</translation>
    </message>
    <message>
        <source>power_ups_request_button</source>
        <translation>Pedir a amigos</translation>
    </message>
    <message numerus="yes">
        <source>power_ups_tile_unit</source>
        <translation>
            <numerusform>potenciador</numerusform>
            <numerusform>potenciadores</numerusform>
        </translation>
    </message>
    <message>
        <source>boosts_header</source>
        <translation>Impulsos</translation>
    </message>
    <message>
        <source>boosts_money_note</source>
        <translation>Los impulsos duran un tiempo en todas las salas</translation>
    </message>
    <message>
        <source>boosts_no_ads_note</source>
        <translation>Cualquier compra quita los anuncios</translation>
    </message>
    <message>
        <source>boosts_daub_alert_title</source>
        <translation>Alerta de marcado: te señalamos los números que se te pasaron</translation>
    </message>
    <message>
        <source>boosts_auto_bingo_title</source>
        <translation>Bingo automático: cantamos bingo por ti</translation>
    </message>
    <message>
        <source>boost_package_ir_in_use</source>
        <translation>En uso: </translation>
    </message>
    <message>
        <source>purchase_success_ribbon</source>
        <translation>¡Gracias!</translation>
    </message>
    <message>
        <source>purchase_success_ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>not_enough_get_more</source>
        <translation>Conseguir más</translation>
    </message>
    <message>
        <source>not_enough_tokens_title</source>
        <translation>No tienes suficientes fichas</translation>
    </message>
    <message>
        <source>not_enough_tokens_body</source>
        <translation>Necesitas más fichas. ¡Consigue algunas en la tienda!</translation>
    </message>
</context>
</TS>
