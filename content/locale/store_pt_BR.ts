<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>store</name>
    <message>
        <source>store_tab_coins</source>
        <translation>Moedas</translation>
    </message>
    <message>
        <source>store_tab_tokens</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>store_tab_keys</source>
        <translation>Chaves</translation>
    </message>
    <message>
        <source>store_tab_power_ups</source>
        <translation>Power-ups</translation>
    </message>
    <message>
        <source>store_tab_boosts</source>
        <translation>Turbos</translation>
    </message>
    <message>
        <source>store_tab_collections</source>
        <translation>Coleções</translation>
    </message>
    <message numerus="yes">
        <source>coins_tab_skin_free</source>
        <translation>
            <numerusform>%n grátis!</numerusform>
            <numerusform>%n grátis!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tokens_tab_skin_free</source>
        <translation>
            <numerusform>%n grátis!</numerusform>
            <numerusform>%n grátis!</numerusform>
        </translation>
    </message>
    <message>
        <source>coins_and_tokens_ir_x_more</source>
        <translation>%1% a mais</translation>
    </message>
    <message>
        <source>coins_and_tokens_ir_best_sign</source>
        <translation>Melhor oferta</translation>
    </message>
    <message>
        <source>coins_and_tokens_ir_popular_sign</source>
        <translation>Popular</translation>
    </message>
    <message numerus="yes">
        <source>coins_tile_unit</source>
        <translation>
            <numerusform>moeda</numerusform>
            <numerusform>moedas</numerusform>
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
            <numerusform>chave</numerusform>
            <numerusform>chaves</numerusform>
        </translation>
    </message>
    <message>
        <source>coins_header</source>
        <translation>Ganhe mais moedas</translation>
    </message>
    <message>
        <source>tokens_header</source>
        <translation>Ganhe mais fichas</translation>
    </message>
    <message>
        <source>keys_header</source>
        <translation>Ganhe mais chaves</translation>
    </message>
    <message>
        <source>no_ads_note</source>
        <translation>Qualquer compra desativa os anúncios</translation>
    </message>
    <message>
        <source>keys_unlock_note</source>
        <translation>As chaves abrem os baús que você ganha</translation>
    </message>
    <message>
        <source>keys_request_button</source>
        <translation>Pedir chaves aos amigos</translation>
    </message>
    <message>
        <source>convert_header</source>
        <translation>Troque fichas por moedas</translation>
    </message>
    <message>
        <source>convert_rate</source>
        <translation>1 ficha = 100 moedas</translation>
    </message>
    <message>
        <source>convert_you_get</source>
        <translation>Você ganha</translation>
    </message>
    <message>
        <source>convert_button</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>convert_popup_title</source>
        <translation>Converter fichas</translation>
    </message>
    <message>
        <source>convert_popup_convert</source>
        <translation>Converter suas fichas</translation>
    </message>
    <message>
        <source>convert_popup_into</source>
        <translation>em</translation>
    </message>
    <message>
        <source>convert_popup_cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>convert_popup_confirm</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>power_ups_header</source>
        <translation>Power-ups por moedas</translation>
    </message>
    <message>
        <source>power_ups_note</source>
        <translation>Power-ups ajudam você a ganhar mais rápido!</translation>
    </message>
    <message>
        <source>power_ups_request_button</source>
        <translation>Pedir aos amigos</translation>
    </message>
    <message numerus="yes">
        <source>power_ups_tile_unit</source>
        <translation>
            <numerusform>power-up</numerusform>
            <numerusform>power-ups</numerusform>
        </translation>
    </message>
    <message>
        <source>boosts_header</source>
        <translation>Turbos</translation>
    </message>
    <message>
        <source>boosts_money_note</source>
        <translation>Os turbos valem por um tempo em todas as salas</translation>
    </message>
    <message>
        <source>boosts_no_ads_note</source>
        <translation>Qualquer compra remove os anúncios</translation>
    </message>
    <message>
        <source>boosts_daub_alert_title</source>
        <translation>Alerta de marcação: mostramos os números que você perdeu</translation>
    </message>
    <message>
        <source>boosts_auto_bingo_title</source>
        <translation>Bingo automático: gritamos bingo por você</translation>
    </message>
    <message>
        <source>boost_package_ir_in_use</source>
        <translation>Em uso: </translation>
    </message>
    <message>
        <source>purchase_success_ribbon</source>
        <translation>Obrigado!</translation>
    </message>
    <message>
        <source>purchase_success_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>not_enough_get_more</source>
        <translation>Obter mais</translation>
    </message>
    <message>
        <source>not_enough_tokens_title</source>
        <translation>Fichas insuficientes</translation>
    </message>
    <message>
        <source>not_enough_tokens_body</source>
        <translation>Você precisa de mais fichas. Consiga algumas na loja!</translation>
    </message>
</context>
</TS>
