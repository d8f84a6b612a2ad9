<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>store</name>
    <message>
        <source>store_tab_coins</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>store_tab_tokens</source>
        <translation>Tokens</translation>
    </message>
    <message>
        <source>store_tab_keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>store_tab_power_ups</source>
        <translation>Power-ups</translation>
    </message>
    <message>
        <source>store_tab_boosts</source>
        <translation>Boosts</translation>
    </message>
    <message>
        <source>store_tab_collections</source>
        <translation>Collections</translation>
    </message>
    <message numerus="yes">
        <source>coins_tab_skin_free</source>
        <translation>
            <numerusform>%n free!</numerusform>
            <numerusform>%n free!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tokens_tab_skin_free</source>
        <translation>
            <numerusform>%n free!</numerusform>
            <numerusform>%n free!</numerusform>
        </translation>
    </message>
    <message>
        <source>coins_and_tokens_ir_x_more</source>
        <translation>%1% more</translation>
    </message>
    <message>
        <source>coins_and_tokens_ir_best_sign</source>
        <translation>Best value</translation>
    </message>
    <message>
        <source>coins_and_tokens_ir_popular_sign</source>
        <translation>Popular</translation>
    </message>
    <message numerus="yes">
        <source>coins_tile_unit</source>
        <translation>
            <numerusform>coin</numerusform>
            <numerusform>coins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tokens_tile_unit</source>
        <translation>
            <numerusform>token</numerusform>
            <numerusform>tokens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>keys_tile_unit</source>
        <translation>
            <numerusform>key</numerusform>
            <numerusform>keys</numerusform>
        </translation>
    </message>
    <message>
        <source>coins_header</source>
        <translation>Get more coins</translation>
    </message>
    <message>
        <source>tokens_header</source>
        <translation>Get more tokens</translation>
    </message>
    <message>
        <source>keys_header</source>
        <translation>Get more keys</translation>
    </message>
    <message>
        <source>no_ads_note</source>
        <translation>Any purchase turns off the adverts</translation>
    </message>
    <message>
        <source>keys_unlock_note</source>
        <translation>Keys open the treasure chests you win</translation>
    </message>
    <message>
        <source>keys_request_button</source>
        <translation>Ask friends for keys</translation>
    </message>
    <message>
        <source>convert_header</source>
        <translation>Turn tokens into coins</translation>
    </message>
    <message>
        <source>convert_rate</source>
        <translation>1 token = 100 coins</translation>
    </message>
    <message>
        <source>convert_you_get</source>
        <translation>You get</translation>
    </message>
    <message>
        <source>convert_button</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>convert_popup_title</source>
        <translation>Convert tokens</translation>
    </message>
    <message>
        <source>convert_popup_convert</source>
        <translation>Convert your tokens</translation>
    </message>
    <message>
        <source>convert_popup_into</source>
        <translation>into</translation>
    </message>
    <message>
        <source>convert_popup_cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>convert_popup_confirm</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>power_ups_header</source>
        <translation>Power-ups for coins</translation>
    </message>
    <message>
        <source>power_ups_note</source>
        <translation>Power-ups help you win faster!</translation>
    </message>
    <message>
        <source>power_ups_request_button</source>
        <translation>Ask friends</translation>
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
        <translation>Boosts</translation>
    </message>
    <message>
        <source>boosts_money_note</source>
        <translation>Boosts run for a while in every room</translation>
    </message>
    <message>
        <source>boosts_no_ads_note</source>
        <translation>Any purchase removes the adverts</translation>
    </message>
    <message>
        <source>boosts_daub_alert_title</source>
        <translation>Daub alert: we point out the numbers you missed</translation>
    </message>
    <message>
        <source>boosts_auto_bingo_title</source>
        <translation>Auto bingo: we call bingo for you</translation>
    </message>
    <message>
        <source>boost_package_ir_in_use</source>
        <translation>In use: </translation>
    </message>
    <message>
        <source>purchase_success_ribbon</source>
        <translation>Thank you!</translation>
    </message>
    <message>
        <source>purchase_success_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>not_enough_get_more</source>
        <translation>Get more</translation>
    </message>
    <message>
        <source>not_enough_tokens_title</source>
        <translation>Not enough tokens</translation>
    </message>
    <message>
        <source>not_enough_tokens_body</source>
        <translation>You need more tokens for that. Get some in the store!</translation>
    </message>
</context>
</TS>
